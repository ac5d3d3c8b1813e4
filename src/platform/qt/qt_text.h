#pragma once
// Texts cross the platform interface as Windows-1252 bytes; widgets hold QString.

#include "core/codepage.h"

#include <QList>
#include <QString>
#include <string>
#include <string_view>

namespace vox::qt {

inline QString fromWin(std::string_view text) {
    const std::string utf8 = vox::cp1252ToUtf8(text);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// `lossless` turns false when a character has no Windows-1252 form.
inline std::string toWin(const QString& text, bool* lossless = nullptr) {
    const QByteArray utf8 = text.toUtf8();
    return vox::utf8ToCp1252(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), lossless);
}

inline bool winCanHold(const QString& text) {
    for (char32_t cp : text.toUcs4())
        if (!vox::cp1252CanHold(cp)) return false;
    return true;
}

// Multi-line edits: the programs see CR LF line ends as in their files.
inline QString fromWinLines(std::string_view text) {
    QString s = fromWin(text);
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return s;
}

inline std::string toWinLines(const QString& text) {
    QString s = text;
    s.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return toWin(s);
}

} // namespace vox::qt
