// SPDX-License-Identifier: MIT
#include "decoderwarnings.h"

#include <cstring>

namespace {

bool isDecoder(const char* category)
{
    return category && std::strcmp(category, "qt.gui.imageio.jpeg") == 0;
}

} // namespace

DecoderWarnings::DecoderWarnings()
{
    s_count = 0;
    s_previousFilter = QLoggingCategory::installFilter(&filter);
    s_previousHandler = qInstallMessageHandler(&handler);
}

DecoderWarnings::~DecoderWarnings()
{
    qInstallMessageHandler(s_previousHandler);
    // Puts back every category's setting as the rules have it.
    QLoggingCategory::installFilter(s_previousFilter);
}

void DecoderWarnings::filter(QLoggingCategory* category)
{
    if (s_previousFilter)
        s_previousFilter(category);
    if (isDecoder(category->categoryName()))
        category->setEnabled(QtWarningMsg, true);
}

void DecoderWarnings::handler(
    QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && isDecoder(context.category))
        ++s_count;
    else if (s_previousHandler)
        s_previousHandler(type, context, text);
}
