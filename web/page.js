// SPDX-License-Identifier: MIT
// The page's own script, built into index.html: it says in the browser's language what it is
// doing while the program downloads and starts, or why it cannot, hands the program its run-time
// files, and keeps the page's files in the browser for the next visit, with or without a network.
"use strict";

// The page's state, for whoever watches it: "loading", "running" or "stopped".
window.zarnov = { state: "loading", text: "", notice: "" };

(function () {
  // Marks a text for the translation files; the build writes each language's texts, the program's
  // name, its run-time files and its size in place of the names in capitals.
  const QT_TRANSLATE_NOOP = (context, text) => text;
  const translations = ZARNOV_PAGE_TEXTS;

  // The browser's languages, the most wanted first, and the first the program speaks of them,
  // as the program chooses its own.
  const wanted = navigator.languages && navigator.languages.length ? navigator.languages
                                                                   : [navigator.language || "en"];
  const language = (() => {
    for (const code of wanted) {
      const parts = code.replace(/_/g, "-").split("-");
      const first = parts[0].toLowerCase();
      if (first === "en")
        return "en";
      // Traditional Chinese is not the simplified script the translation is written in.
      if (first === "zh" && parts.some((p) => ["Hant", "TW", "HK", "MO"].includes(p)))
        continue;
      const known = Object.keys(translations).find((k) => k.split("_")[0] === first);
      if (known)
        return known;
    }
    return "en";
  })();
  const say = (text, ...values) => {
    const own = translations[language] && translations[language].texts[text];
    return values.reduce((s, value, i) => s.replace("%" + (i + 1), value), own || text);
  };

  const status = document.getElementById("status");
  const statusText = document.getElementById("status-text");
  const progress = document.getElementById("progress");
  const notice = document.getElementById("notice");
  for (const element of [status, notice]) {
    element.lang = language.replace("_", "-");
    element.dir = translations[language] ? translations[language].dir : "ltr";
  }
  const show = (text) => {
    statusText.textContent = text;
    window.zarnov.text = text;
  };
  const stop = (text) => {
    window.zarnov.state = "stopped";
    show(text);
    progress.hidden = true;
    status.hidden = false;
    document.getElementById("screen").hidden = true;
  };
  //: The page's line while the program is fetched, before any of it has arrived.
  show(say(QT_TRANSLATE_NOOP("Page", "Loading Zarnov…")));

  if (typeof WebAssembly !== "object") {
    //: The page's line in a browser that cannot run the program at all.
    stop(say(QT_TRANSLATE_NOOP("Page", "Zarnov needs a browser with WebAssembly.")));
    return;
  }
  if (!document.createElement("canvas").getContext("webgl2")) {
    //: The page's line in a browser, or on a machine, without WebGL 2, which draws the windows.
    stop(say(QT_TRANSLATE_NOOP("Page", "Zarnov needs a browser with WebGL 2.")));
    return;
  }
  //: The page's line when one of the program's own files is not there or did not arrive: %1 is
  //: the file's name ("zarnov.wasm"), %2 what the server or the browser said ("404 Not Found").
  const missing = (name, why) => say(QT_TRANSLATE_NOOP("Page",
    "Zarnov could not be loaded: the file %1 did not arrive (%2). Reload the page to try again."),
                                     name, why);
  // An error whose message is the page's line already.
  const said = (text) => Object.assign(new Error(text), { said: true });

  // The run-time files lie beside the page and are read by the program from its current
  // folder. A file the server does not give is left out, so the program reports it as missing,
  // as it would on the desktop. Of a larger file than the program reads at all (16 MiB, its
  // limit for a picture, src/app/datafiles.h), one byte more is kept, and the program refuses it
  // as too large without the page holding the rest.
  const limit = 16 * 1024 * 1024 + 1;
  const readUpToLimit = (reader, chunks, size) => (size >= limit ? Promise.resolve(size)
    : reader.read().then(({ done, value }) => {
      if (done)
        return size;
      chunks.push(value);
      return readUpToLimit(reader, chunks, size + value.length);
    }));
  const fetchFile = (name) => fetch(name).then((response) => {
    if (!response.ok || !response.body)
      return null;
    const reader = response.body.getReader();
    const chunks = [];
    return readUpToLimit(reader, chunks, 0).then((size) => {
      reader.cancel();
      const bytes = new Uint8Array(Math.min(size, limit));
      let at = 0;
      for (const chunk of chunks) {
        const part = chunk.subarray(0, bytes.length - at);
        bytes.set(part, at);
        at += part.length;
      }
      return bytes;
    });
  }).catch(() => null);
  const names = ZARNOV_PAGE_DATA_FILES;
  const files = Promise.all(names.map((name) => fetchFile(name).then((bytes) => [name, bytes])));

  // The program's code is fetched and compiled while its loader script comes; its bytes are
  // counted as they arrive, against its size as built, for the progress shown.
  const programBytes = ZARNOV_PAGE_WASM_BYTES;
  const showProgress = (received) => {
    if (window.zarnov.state !== "loading")
      return;
    const part = Math.min(received / programBytes, 1);
    progress.value = part;
    if (part < 1) {
      //: The page's line while the program downloads: %1 is how much has arrived, in per cent.
      show(say(QT_TRANSLATE_NOOP("Page", "Downloading Zarnov: %1 %"), Math.floor(part * 100)));
    } else {
      progress.removeAttribute("value");
      //: The page's line once the program has arrived, while the browser prepares and starts it.
      show(say(QT_TRANSLATE_NOOP("Page", "Starting Zarnov…")));
    }
  };
  // Counted on a copy of the download, so that the browser compiles the download itself while it
  // arrives.
  const count = (reader, received) => reader.read().then(({ done, value }) => {
    if (done)
      return;
    showProgress(received + value.length);
    return count(reader, received + value.length);
  });
  const programFile = ZARNOV_PAGE_PROGRAM + ".wasm";
  const compiled = fetch(programFile).catch((error) => {
    throw said(missing(programFile, error.message));
  }).then((response) => {
    if (!response.ok)
      throw said(missing(programFile, response.status + " " + response.statusText));
    if (response.body)
      count(response.clone().body.getReader(), 0).catch(() => {});
    // A server that does not say application/wasm still gets the page started, more slowly.
    return WebAssembly.compileStreaming(response.clone())
      .catch(() => response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes)));
  });

  // The page's own folder on the server, as the folder the program was started in: a box about
  // a missing file names where it was looked for.
  let folder = decodeURIComponent(new URL(".", location.href).pathname);
  if (folder.length > 1 && folder.endsWith("/"))
    folder = folder.slice(0, -1);

  //: The page's line when the program stopped on an error of its own: %1 is the error as the
  //: browser gives it, in English.
  const stopped = (what) => say(QT_TRANSLATE_NOOP("Page",
    "Zarnov stopped: %1. Reload the page to start it again."), what);
  //: The page's line once the program has ended by its Exit or its window closed.
  const ended = () => say(QT_TRANSLATE_NOOP("Page",
    "Zarnov has ended. Reload the page to start it again."));
  //: The page's line when the program ended on an error: %1 is its exit status, a number.
  const failed = (code) => say(QT_TRANSLATE_NOOP("Page",
    "Zarnov stopped: status %1. Reload the page to start it again."), code);
  const module = {
    qtContainerElements: [document.getElementById("screen")],
    qtFontDpi: 96,
    instantiateWasm: (imports, done) => {
      compiled.then((code) => WebAssembly.instantiate(code, imports).then((i) => done(i, code)))
        .catch((error) => stop(error.said ? error.message : stopped(error.message)));
      return {};
    },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    preRun: [function (m) {
      // The browser's languages, as a desktop lists them in LANGUAGE.
      m.ENV.LANGUAGE = wanted.map((code) => code.replace(/-/g, "_")).join(":");
      // The page names Qt's platform, as a desktop session names its display.
      m.ENV.QT_QPA_PLATFORM = "wasm";
      m.addRunDependency("zarnov-files");
      files.then((loaded) => {
        m.FS.mkdirTree(folder);
        m.FS.chdir(folder);
        for (const [name, bytes] of loaded) {
          if (bytes)
            m.FS.writeFile(name, bytes);
        }
        m.removeRunDependency("zarnov-files");
      });
    }],
    // The loading line goes once the program's window has had two frames to show.
    onRuntimeInitialized: () => {
      window.zarnov.state = "running";
      requestAnimationFrame(() => requestAnimationFrame(() => {
        if (window.zarnov.state === "running")
          status.hidden = true;
      }));
      keepForNextVisit();
    },
    onAbort: (what) => stop(stopped(what)),
    // The program has ended ("Exit", or its window closed), or failed with a status of its own.
    onExit: (code) => stop(code === 0 ? ended() : failed(code)),
  };
  const script = document.createElement("script");
  script.src = ZARNOV_PAGE_PROGRAM + ".js";
  script.onload = () => createQtAppInstance(module);
  script.onerror = () => stop(missing(script.getAttribute("src"), location.href));
  document.body.appendChild(script);

  // Once the program runs, its files are kept in the browser by the page's service worker, which
  // then starts the page with or without a network. A new version on the server is fetched
  // whole beside the one kept, and takes its place at the next visit; the user is told once.
  const keepForNextVisit = () => {
    if (!("serviceWorker" in navigator))
      return;
    navigator.serviceWorker.register("serviceworker.js", { updateViaCache: "none" })
      .then((registration) => {
        // A version that comes while none is kept is the first, not a new one.
        const watch = (incoming) => incoming.addEventListener("statechange", () => {
          if (incoming.state === "installed" && registration.active)
            tell();
        });
        if (registration.installing)
          watch(registration.installing);
        else if (registration.waiting && registration.active)
          tell();
        registration.addEventListener("updatefound", () => watch(registration.installing));
      }).catch(() => {});
  };
  let told = false;
  const tell = () => {
    if (told)
      return;
    told = true;
    //: A note at the bottom of the page once a new version of the program has been downloaded
    //: while this one runs.
    const text = say(QT_TRANSLATE_NOOP("Page",
      "A new version of Zarnov has been downloaded. It starts the next time you open Zarnov."));
    window.zarnov.notice = text;
    notice.textContent = text;
    notice.hidden = false;
    const hide = () => { notice.hidden = true; };
    notice.addEventListener("click", hide);
    setTimeout(hide, 15000);
  };
})();
