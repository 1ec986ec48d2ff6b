#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace tolvi {

// The file of an appcast item: what is downloaded and how it is checked.
struct AppcastEnclosure {
    QUrl url;               // resolved against the feed's address
    qint64 length = -1;     // the announced size in bytes; -1 when absent or not a number
    QByteArray edSignature; // the Ed25519 signature over the file; empty when absent or not Base64
    QString type;           // the MIME type as written, e.g. "application/vnd.debian.binary-package"

    friend bool operator==(const AppcastEnclosure &, const AppcastEnclosure &) = default;
};

// One release in an appcast.
struct AppcastItem {
    QString title;
    QString version;            // sparkle:version, compared with the running version
    QString displayVersion;     // sparkle:shortVersionString; the version when absent
    QString releaseNotes;       // the item's description, as written (HTML unless the format says otherwise)
    QString releaseNotesFormat; // the description's sparkle:format: "html" (default), "markdown" or "plain-text"
    QUrl releaseNotesURL;       // sparkle:releaseNotesLink; empty when absent
    QString publicationDate;    // pubDate as written
    AppcastEnclosure enclosure;

    friend bool operator==(const AppcastItem &, const AppcastItem &) = default;
};

// The namespace of Sparkle's elements and attributes.
inline QString sparkleNamespace()
{
    return QStringLiteral("http://www.andymatuschak.org/xml-namespaces/sparkle");
}

// The releases of a Sparkle-format appcast (RSS 2.0 with Sparkle's namespace), in feed
// order. The version comes from the enclosure's sparkle:version or else the item's
// sparkle:version element, the display version likewise. Left out are items that are
// no update for this application: without an enclosure or a version, on a channel
// other than the default one (sparkle:channel), or for another system (an enclosure
// whose sparkle:os is not "linux"). Deltas are not read.
//
// A document with a document type declaration is refused, so no entity is ever
// resolved, external or internal. Throws UpdateError malformedFeed when the document
// is not well-formed XML or not an RSS document with a channel.
QList<AppcastItem> parseAppcast(const QByteArray &document, const QUrl &feedURL = {});

// The update to offer: the item of the highest version (the first of equals), when that
// version is greater than `runningVersion` by compareVersions; none when the running
// version is as new or newer, so an older item is never offered.
std::optional<AppcastItem> newestUpdate(const QList<AppcastItem> &items, const QString &runningVersion);

// The most bytes an update may have: the feed is not signed, so an automatic download
// of whatever it announces must not fill the disk.
inline constexpr qint64 maximumUpdateBytes = qint64(256) * 1024 * 1024;

// Throws UpdateError unless the enclosure can be fetched and checked: an HTTPS address
// with a host (insecureAddress), a positive length and a 64-byte signature
// (invalidEnclosure), a length of at most maximumUpdateBytes (packageTooLarge).
void checkEnclosure(const AppcastEnclosure &enclosure);

} // namespace tolvi
