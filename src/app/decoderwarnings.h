// SPDX-License-Identifier: MIT
// The JPEG decoder reports damaged data (data ending early, a bad code) only as a warning in its
// logging category, and fills the rest with grey. While one of these lives, around one decode,
// those warnings are switched on whatever the logging rules say, counted, and kept out of the
// log: the box says it instead.
#pragma once

#include <QLoggingCategory>

#include <atomic>

class DecoderWarnings {
public:
    DecoderWarnings();
    ~DecoderWarnings();
    DecoderWarnings(const DecoderWarnings&) = delete;
    DecoderWarnings& operator=(const DecoderWarnings&) = delete;
    bool any() const { return s_count > 0; }

private:
    static void filter(QLoggingCategory* category);
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& text);

    static inline std::atomic<int> s_count { 0 };
    static inline QLoggingCategory::CategoryFilter s_previousFilter = nullptr;
    static inline QtMessageHandler s_previousHandler = nullptr;
};
