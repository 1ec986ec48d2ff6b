#pragma once

// A translation window's surroundings, real where it matters: the settings file, the
// runtime controller with the stand-in server as its packaged runtime, Apertium as the
// system engine; a scripted desktop behind the selection reader.
#include "core/EngineIdentifiers.h"
#include "core/SettingsStore.h"
#include "models/RuntimeSettings.h"
#include "platform/ApertiumTranslation.h"
#include "recognition/TextRecognizer.h"
#include "selection/SelectedTextReader.h"
#include "ui/translation/ContentController.h"

#include "support/FakeWindowServices.h"
#include "support/PackagedRuntime.h"
#include "support/RuntimeSettingsSetup.h"
#include "support/ScriptedDesktop.h"
#include "support/StandInServer.h"
#include "support/TestEnvironment.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tolvi::test {

class ContentFixture : public testing::Test {
protected:
    // `serverFlags`: --standin-* flags of the local server, for both models.
    explicit ContentFixture(const QStringList &serverFlags = {})
        : packaged(serverScript(serverFlags))
        , serverFlags_(serverFlags)
    {
        desktop.frontmostId = editor.processId;
        desktop.elements.insert(editor.processId, {false, false, {QStringLiteral("Good morning")}});
        settings.setString(SettingsStore::Key::translationSource, QStringLiteral("en"));
        settings.setString(SettingsStore::Key::translationTarget, QStringLiteral("es"));
    }

    // Every window is closed, and its tasks have ended, before what they use goes.
    void TearDown() override
    {
        EXPECT_TRUE(closeAll(controllers));
        if (runtime)
            await(runtime->native().stop());
    }

    RuntimeSettings &runtimeSettings()
    {
        if (!runtime) {
            // Nothing listens on port 1: a download fails at once.
            runtime = std::make_unique<RuntimeSettings>(
                &network, runtimeSettingsFor(packaged, dataDirectory(), port, QUrl(QStringLiteral("http://127.0.0.1:1/q4"))));
        }
        return *runtime;
    }

    std::shared_ptr<ContentController> make(bool compact, QStringList arguments = {}, std::function<void()> captured = {})
    {
        if (!reader)
            reader = std::make_unique<SelectedTextReader>(
                SelectedTextReader::Services{desktop, desktop, desktop, desktop, desktop, desktop});
        auto controller = ContentController::create(
            {settings, *reader, runtimeSettings(), apertium, &network, desktop, services, std::move(arguments), recognizer},
            compact,
            std::move(captured), ContentTiming{std::chrono::milliseconds(150), std::chrono::milliseconds(50),
                                               std::chrono::milliseconds(100)});
        controllers.append(controller);
        return controller;
    }

    // From here on the runtime controller uses a runtime packaged without the light model,
    // with the same server; the Q4 model is installed when asked for.
    RuntimeSettings &useRuntimeWithoutLightModel(bool q4Model)
    {
        withoutLight = std::make_unique<PackagedRuntime>(serverScript(serverFlags_), QByteArray(), QByteArray(), false);
        if (q4Model)
            withoutLight->installQ4Model(dataDirectory());
        runtime = std::make_unique<RuntimeSettings>(
            &network,
            runtimeSettingsFor(*withoutLight, dataDirectory(), port, QUrl(QStringLiteral("http://127.0.0.1:1/q4"))));
        runtime->refreshModels();
        return *runtime;
    }

    QString dataDirectory() const { return data.filePath(QStringLiteral("Tolvi")); }

    // The chat completions the local server received, in order.
    QStringList completions() const
    {
        QStringList prompts;
        for (const QByteArray &line : readFile(requestLog()).split('\n')) {
            const QJsonObject request = QJsonDocument::fromJson(line).object();
            if (request.value(QStringLiteral("path")).toString().endsWith(QLatin1String("chat/completions")))
                prompts.append(request.value(QStringLiteral("body")).toString());
        }
        return prompts;
    }

    static bool waitIdle(const ContentController &controller, std::chrono::milliseconds timeout = std::chrono::seconds(20))
    {
        return waitUntil([&] { return !controller.isBusy(); }, timeout);
    }

    QTemporaryDir logs; // first: the packaged server's flags name a file in it
    QTemporaryDir data;
    QTemporaryDir configuration;
    SettingsStore settings{configuration.filePath(QStringLiteral("Tolvi.conf"))};
    PackagedRuntime packaged;
    quint16 port = StandInServer::freeLoopbackPort();
    QNetworkAccessManager network;
    ApertiumTranslationService apertium;
    TextRecognizer recognizer;
    ScriptedDesktop desktop;
    FakeWindowServices services;
    std::unique_ptr<PackagedRuntime> withoutLight;
    std::unique_ptr<RuntimeSettings> runtime;
    std::unique_ptr<SelectedTextReader> reader;
    QList<std::shared_ptr<ContentController>> controllers;

private:
    QString serverScript(const QStringList &serverFlags) const
    {
        return PackagedRuntime::forwardingScript(
            {{ModelAlias::light, serverFlags + requestLogFlags()}, {ModelAlias::q4, serverFlags + requestLogFlags()}});
    }
    QString requestLog() const { return logs.filePath(QStringLiteral("requests.log")); }
    QStringList requestLogFlags() const { return {QStringLiteral("--standin-request-log"), requestLog()}; }

    QStringList serverFlags_;
};

} // namespace tolvi::test
