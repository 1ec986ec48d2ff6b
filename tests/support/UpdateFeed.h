#pragma once

// A Sparkle-format update channel for tests: a release key used with the openssl
// command line as releases are signed, releases, their appcast and package files.
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <stdexcept>
#include <tuple>

namespace tolvi::test {

// An Ed25519 key made and used with the openssl command line, as a release is signed.
class ReleaseKey {
public:
    // A new key, or the one in a PEM file.
    explicit ReleaseKey(const QString &pemFile = {})
    {
        if (pemFile.isEmpty())
            run({QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("ed25519"), QStringLiteral("-out"),
                 keyFile()});
        else
            test::writeFile(keyFile(), test::readFile(pemFile));
        const QString der = folder_.filePath(QStringLiteral("public.der"));
        run({QStringLiteral("pkey"), QStringLiteral("-in"), keyFile(), QStringLiteral("-pubout"),
             QStringLiteral("-outform"), QStringLiteral("DER"), QStringLiteral("-out"), der});
        // The raw key is the end of its DER form.
        publicKey_ = test::readFile(der).right(32);
    }

    const QByteArray &publicKey() const { return publicKey_; }

    QByteArray sign(const QByteArray &content)
    {
        const QString input = folder_.filePath(QStringLiteral("content"));
        const QString output = folder_.filePath(QStringLiteral("signature"));
        test::writeFile(input, content);
        run({QStringLiteral("pkeyutl"), QStringLiteral("-sign"), QStringLiteral("-rawin"), QStringLiteral("-inkey"),
             keyFile(), QStringLiteral("-in"), input, QStringLiteral("-out"), output});
        return test::readFile(output);
    }

private:
    QString keyFile() const { return folder_.filePath(QStringLiteral("key.pem")); }

    static void run(const QStringList &arguments)
    {
        QProcess openssl;
        openssl.setProcessChannelMode(QProcess::MergedChannels);
        openssl.start(QStringLiteral("openssl"), arguments);
        if (!openssl.waitForFinished(30'000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
            throw std::runtime_error("openssl " + arguments.join(QLatin1Char(' ')).toStdString() + ": "
                                     + openssl.readAll().toStdString());
    }

    QTemporaryDir folder_;
    QByteArray publicKey_;
};

struct Release {
    QString version;
    QUrl url;
    qint64 length;
    QByteArray signature;
};

inline QByteArray appcast(const QList<Release> &releases, const QByteArray &prolog = {})
{
    QByteArray items;
    for (const Release &release : releases) {
        items += "<item><title>Tolvi " + release.version.toUtf8() + "</title><sparkle:version>" + release.version.toUtf8()
            + "</sparkle:version><description><![CDATA[<p>What is new in " + release.version.toUtf8()
            + "</p>]]></description><enclosure url=\"" + release.url.toEncoded() + "\" length=\""
            + QByteArray::number(release.length) + "\" type=\"application/vnd.debian.binary-package\" sparkle:edSignature=\""
            + release.signature.toBase64() + "\"/></item>\n";
    }
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + prolog
        + "<rss version=\"2.0\" xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\"><channel>"
          "<title>Tolvi</title>\n"
        + items + "</channel></rss>\n";
}

// A Debian package as dpkg-deb builds one, of `name` at `version`, which carries
// `payloadBytes` bytes of a file and is stored uncompressed, so it is about that large;
// the same arguments give the same bytes within a test run.
inline QByteArray package(qsizetype payloadBytes, const QString &version = QStringLiteral("9.0"),
                          const QString &name = QStringLiteral("tolvi"), const QString &compression = QStringLiteral("none"))
{
    static QHash<QString, QByteArray> made;
    const QString key = QStringLiteral("%1 %2 %3 %4").arg(payloadBytes).arg(version, name, compression);
    if (made.contains(key))
        return made.value(key);
    QTemporaryDir folder;
    const QString root = folder.filePath(QStringLiteral("root"));
    test::writeFile(root + QStringLiteral("/DEBIAN/control"),
                    "Package: " + name.toUtf8() + "\nVersion: " + version.toUtf8()
                        + "\nArchitecture: all\nMaintainer: Tolvi tests <tests@tolvi.org>\nDescription: a test release\n"
                          " of " + name.toUtf8() + "\n");
    QByteArray payload(payloadBytes, Qt::Uninitialized);
    for (qsizetype i = 0; i < payload.size(); ++i)
        payload[i] = char('a' + (i * 7 + i / 23) % 26);
    test::writeFile(root + QStringLiteral("/usr/share/") + name + QStringLiteral("/payload"), payload);
    QFile::setPermissions(root + QStringLiteral("/DEBIAN"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                                 | QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup
                                                                 | QFile::ExeGroup);
    const QString deb = folder.filePath(QStringLiteral("package.deb"));
    QProcess build;
    build.setProcessChannelMode(QProcess::MergedChannels);
    build.start(QStringLiteral("dpkg-deb"), {QStringLiteral("--root-owner-group"), QStringLiteral("-Z") + compression,
                                            QStringLiteral("--build"), root, deb});
    if (!build.waitForFinished(60'000) || build.exitCode() != 0)
        throw std::runtime_error("dpkg-deb: " + build.readAll().toStdString());
    made.insert(key, test::readFile(deb));
    return made.value(key);
}

} // namespace tolvi::test
