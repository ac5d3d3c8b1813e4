/*
 * Builds the German message for an error kind by putting a fixed prefix before the detail, usually
 * a file name.
 */
#include "result.h"

namespace vox {
namespace {

std::string_view prefixOf(ErrorKind kind) {
    switch (kind) {
    case ErrorKind::NotFound:
        return "Datei nicht gefunden: ";
    case ErrorKind::NotAFile:
        return "Keine Datei: ";
    case ErrorKind::Unreadable:
        return "Datei nicht lesbar: ";
    case ErrorKind::TooLarge:
        return "Datei zu groß: ";
    case ErrorKind::OutOfMemory:
        return "Zu wenig Speicher für ";
    case ErrorKind::CannotCreate:
        return "Datei kann nicht angelegt werden: ";
    case ErrorKind::WriteFailed:
        return "Datei kann nicht geschrieben werden: ";
    // These kinds have no prefix, so Other and TooLong show their detail alone; NoName is answered
    // in errorText before it gets here.
    case ErrorKind::NoName:
    case ErrorKind::Other:
    case ErrorKind::TooLong:
        break;
    }
    return {};
}

} // namespace

std::string errorText(ErrorKind kind, std::string_view detail) {
    // This message is complete in itself, and `detail` is dropped.
    if (kind == ErrorKind::NoName) return "Kein Dateiname angegeben.";
    return std::string(prefixOf(kind)) + std::string(detail);
}

} // namespace vox
