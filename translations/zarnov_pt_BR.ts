<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AppStream</name>
    <message>
        <source>Learn how transistors mix the colour of an RGB LED</source>
        <extracomment>The one line a software centre shows under the program&apos;s name: at most about 60 characters, no full stop at the end.</extracomment>
        <translation>Aprenda como transistores misturam a cor de um LED RGB</translation>
    </message>
    <message>
        <source>Zarnov shows the schematic of a colour-mixing circuit: three transistor stages, each set by a potentiometer, drive the red, green and blue parts of one RGB LED.</source>
        <extracomment>The first paragraph of the software centre&apos;s description.</extracomment>
        <translation>O Zarnov mostra o esquema de um circuito de mistura de cores: três estágios com transistores, cada um ajustado por um potenciômetro, acionam as partes vermelha, verde e azul de um único LED RGB.</translation>
    </message>
    <message>
        <source>Students move the three sliders, click the drawn switch to power the circuit and watch the LED take the mixed colour, with the red, green and blue levels shown in decimal or hexadecimal and the names of well-known colours.</source>
        <extracomment>The second paragraph of the software centre&apos;s description.</extracomment>
        <translation>Os alunos movem os três controles deslizantes, clicam na chave desenhada para ligar o circuito e veem o LED assumir a cor misturada, com os níveis de vermelho, verde e azul em decimal ou hexadecimal e os nomes de cores conhecidas.</translation>
    </message>
    <message>
        <source>The circuit comes in two forms: a common cathode LED with NPN transistors and a common anode LED with PNP transistors. A help window explains how it works. Nothing is saved and nothing is sent anywhere.</source>
        <extracomment>The third paragraph of the software centre&apos;s description.</extracomment>
        <translation>O circuito vem em duas formas: um LED de catodo comum com transistores NPN e um LED de anodo comum com transistores PNP. Uma janela de ajuda explica como ele funciona. Nada é salvo e nada é enviado para lugar nenhum.</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>hot pink</source>
        <translation>rosa-choque</translation>
    </message>
    <message>
        <source>deep pink</source>
        <translation>rosa-escuro</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violeta</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>roxo</translation>
    </message>
    <message>
        <source>dark violet</source>
        <translation>violeta-escuro</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>índigo</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>vermelho-escuro</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>laranja</translation>
    </message>
    <message>
        <source>dark orange</source>
        <translation>laranja-escuro</translation>
    </message>
    <message>
        <source>orange-red</source>
        <translation>vermelho-alaranjado</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>dourado</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>amarelo-claro</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>cáqui</translation>
    </message>
    <message>
        <source>dark khaki</source>
        <translation>cáqui-escuro</translation>
    </message>
    <message>
        <source>green-yellow</source>
        <translation>verde-amarelado</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>verde-limão</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>verde-claro</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>verde-escuro</translation>
    </message>
    <message>
        <source>yellow-green</source>
        <translation>amarelo-esverdeado</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde-azulado</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>ciano</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>ciano-claro</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>azul-claro</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>azul-escuro</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>marrom-claro</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrom</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>bordô</translation>
    </message>
    <message>
        <source>white</source>
        <translation>branco</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>bege</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>cinza-claro</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>prateado</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>cinza-escuro</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>cinza</translation>
    </message>
    <message>
        <source>black</source>
        <translation>preto</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <source>Unable to open file &quot;%1&quot;: %2</source>
        <translation>Não foi possível abrir o arquivo “%1”: %2</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>Unable to read file &quot;%1&quot;: %2</source>
        <translation>Não foi possível ler o arquivo “%1”: %2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is not a readable JPEG picture: %2</source>
        <translation>O arquivo “%1” não é uma imagem JPEG legível: %2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is larger than the limit of %2 for a picture</source>
        <translation>O arquivo “%1” é maior que o limite de %2 para uma imagem</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>it does not hold JPEG data</source>
        <translation>ele não contém dados JPEG</translation>
    </message>
    <message>
        <source>the JPEG data cannot be decoded</source>
        <translation>os dados JPEG não podem ser decodificados</translation>
    </message>
    <message>
        <source>it declares %1 x %2 pixels, more than %3 x %3</source>
        <translation>ele declara %1 x %2 pixels, mais que %3 x %3</translation>
    </message>
    <message>
        <source>the data is truncated</source>
        <translation>os dados estão truncados</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is larger than the limit of %2 for a text file</source>
        <translation>O arquivo “%1” é maior que o limite de %2 para um arquivo de texto</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; has more than the limit of %2 lines for a text file</source>
        <translation>O arquivo “%1” tem mais linhas que o limite de %2 para um arquivo de texto</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; has a line longer than the limit of %2 characters for a text file: line %3</source>
        <translation>O arquivo “%1” tem uma linha mais longa que o limite de %2 caracteres para um arquivo de texto: linha %3</translation>
    </message>
    <message>
        <source>it is stored in %1 scans, more than %2</source>
        <translation>ela está gravada em %1 passagens, mais do que %2</translation>
    </message>
    <message>
        <source>the data is damaged</source>
        <translation>os dados estão danificados</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; has a character of more than the limit of %2 parts (a letter with its combining marks, or joined emoji) for a text file: line %3</source>
        <translation>O arquivo “%1” tem um caractere com mais do que o limite de %2 partes para um arquivo de texto (uma letra com seus sinais combinados, ou emoji unidos): linha %3</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; has a letter with more than the limit of %2 combining marks for a text file: line %3</source>
        <translation>O arquivo “%1” tem uma letra com mais do que o limite de %2 sinais combinados para um arquivo de texto: linha %3</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Zarnov</source>
        <extracomment>The program&apos;s name in the desktop&apos;s application menu. Keep &quot;Zarnov&quot; unless your language writes names in a script of its own.</extracomment>
        <translation>Zarnov</translation>
    </message>
    <message>
        <source>Colour Mixing Circuit</source>
        <extracomment>What the program is, shown under or beside its name in application menus: a few words, at most about 30 characters, capitalised as a title is in your language.</extracomment>
        <translation>Circuito de mistura de cores</translation>
    </message>
    <message>
        <source>Learn how three transistor stages mix the colour of an RGB LED</source>
        <extracomment>The tooltip of the program in application menus: one short sentence, no full stop.</extracomment>
        <translation>Aprenda como três estágios com transistores misturam a cor de um LED RGB</translation>
    </message>
    <message>
        <source>electronics;transistor;RGB;LED;colour;color;circuit;</source>
        <extracomment>Words a search in the application menu finds the program by, each followed by a semicolon, the last one too; no other punctuation. Use your language&apos;s words; &quot;RGB&quot; and &quot;LED&quot; may stay.</extracomment>
        <translation>eletrônica;transistor;RGB;LED;cor;circuito;esquema;</translation>
    </message>
</context>
<context>
    <name>LedDisplay</name>
    <message>
        <source> LED is off </source>
        <translation> LED apagado </translation>
    </message>
    <message>
        <source>LED off</source>
        <translation>LED apagado</translation>
    </message>
    <message>
        <source> LED color = %1 </source>
        <translation> Cor do LED = %1 </translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>vermelho %1, verde %2, azul %3</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3: %4</source>
        <translation>vermelho %1, verde %2, azul %3: %4</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Erro inesperado</translation>
    </message>
    <message>
        <source>Looked in: %1</source>
        <translation>Procurado em: %1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>Quorvel</source>
        <extracomment>The window&apos;s title: the program&apos;s name.</extracomment>
        <translation>Quorvel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ajuda</translation>
    </message>
    <message>
        <source>Electronics:</source>
        <translation>Eletrônica:</translation>
    </message>
    <message>
        <source>Simple simulation of a color mixing circuit with common anode or common cathode RBG LED.</source>
        <translation>Simulação simples de um circuito de mistura de cores com um LED RGB de anodo comum ou de catodo comum.</translation>
    </message>
    <message>
        <source>Version 1.0, a classroom simulator of colour mixing with an RGB LED.</source>
        <translation>Versão 1.0, um simulador para a sala de aula: a mistura de cores com um LED RGB.</translation>
    </message>
    <message>
        <source>The help file could not be read.</source>
        <translation>Não foi possível ler o arquivo de ajuda.</translation>
    </message>
</context>
<context>
    <name>TfZarnov</name>
    <message>
        <source>Quorvel</source>
        <extracomment>The window&apos;s title: the program&apos;s name.</extracomment>
        <translation>Quorvel</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulação</translation>
    </message>
    <message>
        <source>Reset all off</source>
        <translation>Apagar tudo</translation>
    </message>
    <message>
        <source>Reset all on</source>
        <translation>Acender tudo</translation>
    </message>
    <message>
        <source>Reset red</source>
        <translation>Só vermelho</translation>
    </message>
    <message>
        <source>Reset green</source>
        <translation>Só verde</translation>
    </message>
    <message>
        <source>Reset blue</source>
        <translation>Só azul</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>RGB LED type</source>
        <translation>Tipo de LED RGB</translation>
    </message>
    <message>
        <source>Common cathode</source>
        <translation>Catodo comum</translation>
    </message>
    <message>
        <source>Common anode</source>
        <translation>Anodo comum</translation>
    </message>
    <message>
        <source>RGB values display</source>
        <translation>Exibição dos valores RGB</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <source>Disable LED brightness</source>
        <translation>Desativar brilho do LED</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>P1 (red)</source>
        <translation>P1 (vermelho)</translation>
    </message>
    <message>
        <source>P2 (green)</source>
        <translation>P2 (verde)</translation>
    </message>
    <message>
        <source>P3 (blue)</source>
        <translation>P3 (azul)</translation>
    </message>
    <message>
        <source>P1 position</source>
        <translation>Posição de P1</translation>
    </message>
    <message>
        <source>P2 position</source>
        <translation>Posição de P2</translation>
    </message>
    <message>
        <source>P3 position</source>
        <translation>Posição de P3</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>Valor do vermelho</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>Valor do verde</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>Valor do azul</translation>
    </message>
    <message>
        <source>Switch S</source>
        <translation>Chave S</translation>
    </message>
    <message>
        <source>RGB LED</source>
        <translation>LED RGB</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>fechada</translation>
    </message>
    <message>
        <source>open</source>
        <translation>aberta</translation>
    </message>
    <message>
        <source>Common anode RGB LED</source>
        <translation>LED RGB de anodo comum</translation>
    </message>
    <message>
        <source>Common cathode RGB LED</source>
        <translation>LED RGB de catodo comum</translation>
    </message>
    <message>
        <source>About &quot;Zarnov&quot;</source>
        <translation>Sobre o “Zarnov”</translation>
    </message>
    <message>
        <source>Electronics simulation: Simple Quorvel.</source>
        <translation>Simulação eletrônica: Quorvel simples.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>The switch&apos;s name, its state and the LED&apos;s state, spoken by a screen reader.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1, position %2</source>
        <translation>%1, posição %2</translation>
    </message>
    <message>
        <source>Copy circuit picture</source>
        <translation>Copiar imagem do circuito</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Aumentar zoom</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Diminuir zoom</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamanho real</translation>
    </message>
    <message>
        <source>Common anode: supply rails swapped, PNP 8550 transistors, all pots at 0</source>
        <translation>Anodo comum: trilhos de alimentação trocados, transistores PNP 8550, todos os potenciômetros em 0</translation>
    </message>
    <message>
        <source>Common cathode: supply rails as at start, NPN 8050 transistors, all pots at 0</source>
        <translation>Catodo comum: trilhos de alimentação como no início, transistores NPN 8050, todos os potenciômetros em 0</translation>
    </message>
    <message>
        <source>Decimal: values in decimal from the next change</source>
        <translation>Decimal: valores em decimal a partir da próxima mudança</translation>
    </message>
    <message>
        <source>Hexadecimal: values in hexadecimal from the next change</source>
        <translation>Hexadecimal: valores em hexadecimal a partir da próxima mudança</translation>
    </message>
    <message>
        <source>LED brightness disabled: the LED solid from the next change</source>
        <translation>Brilho do LED desativado: LED preenchido a partir da próxima mudança</translation>
    </message>
    <message>
        <source>LED brightness enabled: dim colours hatched from the next change</source>
        <translation>Brilho do LED ativado: cores fracas hachuradas a partir da próxima mudança</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The switch&apos;s state, then the LED&apos;s, as a screen reader reads them on the switch.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>P%1 to %2</source>
        <translation>P%1 em %2</translation>
    </message>
    <message>
        <source>no pot moved</source>
        <translation>nenhum potenciômetro se moveu</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a preset&apos;s menu item, then the pots it moved</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 menu</source>
        <translation>menu %1</translation>
    </message>
    <message>
        <source>Zoom %1 %</source>
        <translation>Zoom %1%</translation>
    </message>
    <message>
        <source>Circuit picture copied</source>
        <translation>Imagem do circuito copiada</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Usage: zarnov (no options; it reads power_supply.jpg, power_supply2.jpg and help.txt from the current folder)</source>
        <translation>Uso: zarnov (sem opções; lê power_supply.jpg, power_supply2.jpg e help.txt da pasta atual)</translation>
    </message>
    <message>
        <source>zarnov needs a graphical display (X11 or Wayland) to show its window.</source>
        <translation>O zarnov precisa de uma tela gráfica (X11 ou Wayland) para mostrar sua janela.</translation>
    </message>
    <message>
        <source>zarnov: cannot connect to the display &quot;%1&quot;</source>
        <translation>zarnov: não foi possível conectar à tela “%1”</translation>
    </message>
    <message>
        <source>zarnov: cannot connect to the display: the Qt platform &quot;%1&quot; cannot start</source>
        <translation>zarnov: não foi possível conectar à tela: a plataforma Qt “%1” não pode iniciar</translation>
    </message>
</context>
</TS>
