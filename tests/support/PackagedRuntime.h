#pragma once

#include "runtime/NativeRuntimeProfile.h"
#include "runtime/PackagedRuntimeVerification.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace tolvi::test {

// An Ed25519 key pair made with openssl for one test.
class SigningKey {
public:
    SigningKey();
    QString privateKeyFile() const { return directory_.filePath(QStringLiteral("signing-key.pem")); }
    const QString &publicKey() const { return publicKey_; }

private:
    void assemble(const QStringList &sources, const QByteArray &packageList, const QByteArray &lightModel,
                  const QByteArray &q4Model, bool packageLightModel = true);

    QTemporaryDir directory_;
    QString publicKey_;
};

// Runs a program to its end; throws when it cannot run or exits with a failure.
QString runTool(const QString &program, const QStringList &arguments);

QString codesignTool();

// A packaged runtime folder made by packaging/make-local-runtime around the stand-in
// server, with a light model inside it and a q4 model for the data folder. Its "loader"
// is a script that runs the packaged "llama-server" script as the real loader would
// run the real server; its lib/ holds a stand-in backend.
class PackagedRuntime {
public:
    // `serverScript` is the body of the packaged "llama-server" shell script;
    // "@STANDIN@" stands for the stand-in server's path.
    // The models default to small files with a GGUF header. Without `packageLightModel`,
    // the runtime comes without its models folder, as one built from Debian's server does.
    explicit PackagedRuntime(const QString &serverScript = forwardingScript(), const QByteArray &lightModel = {},
                             const QByteArray &q4Model = {}, bool packageLightModel = true);
    // The real runtime: Debian's llama-server with everything it loads, as the build
    // fetched it (packaging/fetch-debian-llama-runtime), packaged and signed for the test.
    enum DebianServer { debianServer };
    PackagedRuntime(DebianServer, const QByteArray &lightModel, const QByteArray &q4Model);

    // A script that runs the stand-in, adding `flags` when it serves the alias.
    static QString forwardingScript(const QMap<QString, QStringList> &flagsByAlias);
    static QString forwardingScript() { return forwardingScript({}); }

    const QString &resources() const { return resources_; }
    QString manifest() const;
    QString executable() const;
    QString loader() const;
    // Every file of the folder.
    QStringList files() const;
    // The light model inside the package, and the q4 model to place in a data folder.
    const NativeRuntimeProfile &light() const { return light_; }
    const NativeRuntimeProfile &q4() const { return q4_; }
    const QString &q4ModelSource() const { return q4Source_; }
    // Copies the q4 model into `dataDirectory`/models.
    void installQ4Model(const QString &dataDirectory) const;
    // Rewrites one manifest member (absent `value`: removes it) and signs it again.
    void setManifestMember(const QString &name, const std::optional<QString> &value) const;

    const PackagedRuntimeExpectations &expectations() const { return expectations_; }
    const SigningKey &signingKey() const { return key_; }

    static const QByteArray packages;
    static const QString sourceRevision;
    static const QString sourceArchiveSHA256;

private:
    void assemble(const QStringList &sources, const QByteArray &packageList, const QByteArray &lightModel,
                  const QByteArray &q4Model, bool packageLightModel = true);

    QTemporaryDir directory_;
    SigningKey key_;
    QString resources_;
    QString q4Source_;
    NativeRuntimeProfile light_;
    NativeRuntimeProfile q4_;
    PackagedRuntimeExpectations expectations_;
};

} // namespace tolvi::test
