#pragma once

#include "benchmark/BenchmarkReport.h"
#include "core/Cancellation.h"
#include "core/SettingsStore.h"
#include "core/TranslationLanguages.h"
#include "localmodel/Rephrasing.h"
#include "platform/Desktop.h"

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QTimer>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace tolvi {

class RuntimeSettings;
class SelectedTextReader;
class SystemTranslationService;
class TextRecognizer;
class TranslationEngine;
class WindowServices;

// What a busy translation window is doing.
enum class LoadingPhase { reading, preparing, translating, rephrasing, recognizing };

// Where the text of a window came from, when it was recognised in an image.
enum class ImageOrigin { screen, image };

// What the last recognition read: where the image came from, with which languages
// (catalogue codes) and how surely.
struct Recognition {
    ImageOrigin origin = ImageOrigin::image;
    QStringList languages;
    int confidence = 0;

    friend bool operator==(const Recognition &, const Recognition &) = default;
};

// What a region of the screen gave a compact window: the picture to read, or why
// there is none (a message key).
struct ScreenRegion {
    QImage image;
    QString failure;
};

// The translation window's waits (tests shorten the permission poll).
struct ContentTiming {
    std::chrono::milliseconds settingsDebounce{150};
    std::chrono::milliseconds busyPoll{50};
    std::chrono::milliseconds permissionPoll{1000};
};

// The state and operations of one translation window, without any widget: reading the
// selection of another application, translating it with the chosen engine, rephrasing
// it with the local model, copying, and following the settings, which it reads live.
// The compact form serves the selection panel and the tray, the full form the main
// window. Every translation runs through the benchmark runner as a run of one text.
//
// Made with `create`: each running task keeps the controller alive, so a window that
// goes away while its task waits (a panel replaced by the next shortcut press) leaves
// no task behind on a destroyed object. `close` ends them all.
class ContentController final : public QObject, public std::enable_shared_from_this<ContentController> {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString output READ output NOTIFY outputChanged)
    Q_PROPERTY(bool resultIsRephrase READ resultIsRephrase NOTIFY resultIsRephraseChanged)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY isRunningChanged)
    Q_PROPERTY(qint64 elapsedSeconds READ elapsedSeconds NOTIFY elapsedSecondsChanged)
    Q_PROPERTY(bool hasReport READ hasReport NOTIFY reportChanged)
    Q_PROPERTY(QString activeEngine READ activeEngine NOTIFY activeEngineChanged)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY isBusyChanged)
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(QString selectedEngine READ selectedEngine WRITE setSelectedEngine NOTIFY selectedEngineChanged)
    Q_PROPERTY(QString rephraseStyle READ rephraseStyle WRITE setRephraseStyle NOTIFY rephraseStyleChanged)
    Q_PROPERTY(QString theme READ theme NOTIFY appearanceChanged)
    Q_PROPERTY(double fontSize READ fontSize NOTIFY appearanceChanged)
    Q_PROPERTY(QString interfaceLanguage READ interfaceLanguage NOTIFY interfaceLanguageChanged)
public:
    struct Environment {
        SettingsStore &settings;
        SelectedTextReader &reader;
        RuntimeSettings &runtime;
        SystemTranslationService &systemTranslation;
        QNetworkAccessManager *network;
        Clipboard &clipboard;
        WindowServices &services;
        QStringList arguments; // the process's command line
        TextRecognizer &recognizer;
    };
    // `region`: a compact window that reads the text of this region of the screen
    // instead of the selection.
    static std::shared_ptr<ContentController> create(Environment environment, bool isCompact,
                                                     std::function<void()> onSelectionCaptured = {}, ContentTiming timing = {},
                                                     std::optional<ScreenRegion> region = std::nullopt);

    // The language data to recognise text with for these settings: the source
    // language's, or for "auto" those of the interface and system languages. Fails
    // with RecognitionError when data is missing.
    static QStringList recognitionData(const SettingsStore &settings, const TextRecognizer &recognizer);
    ~ContentController() override;

    bool isCompact() const { return isCompact_; }
    // A compact window for a region of the screen.
    bool readsScreen() const { return readsScreen_; }
    RuntimeSettings &runtime() const { return environment_.runtime; }
    SettingsStore &settings() const { return environment_.settings; }
    const QString &text() const { return text_; }
    const QString &output() const { return output_; }
    bool resultIsRephrase() const { return resultIsRephrase_; }
    const QString &status() const { return status_; }
    bool isRunning() const { return isRunning_; }
    std::optional<LoadingPhase> loadingPhase() const { return loadingPhase_; }
    qint64 elapsedSeconds() const;
    bool hasReport() const { return report_.has_value(); }
    const std::optional<BenchmarkReport> &report() const { return report_; }
    const QString &activeEngine() const { return activeEngine_; }
    // The window runs, or the runtime controller is busy: the menus disable the engines.
    bool isBusy() const;
    bool isRuntimeBusy() const;

    QString source() const;
    QString target() const;
    QString selectedEngine() const;
    QString rephraseStyle() const;
    QString theme() const;
    double fontSize() const;
    QString interfaceLanguage() const;
    bool needsPermission() const;
    QString captureMethod() const;
    bool showsQ4Download() const;
    // Why 润色 cannot run here, or none; changes with q4DownloadChanged and selectedEngineChanged.
    enum class RephraseBlock { none, noModel, noServer };
    RephraseBlock rephraseBlock() const;
    // When the system engine cannot translate the chosen languages, the way out the window
    // offers: the Q4 model's download, a switch to the local engine once that model can
    // run, or else the languages the system engine has. Changes with the signals of the
    // languages, the engine and the Q4 model.
    enum class WayOut { none, downloadQ4, useLocalEngine, chooseOfferedLanguages };
    WayOut wayOut() const;
    // The global shortcut and the tray item, which the selection panel's empty state
    // names as the way to bring it a selection.
    struct ShortcutState {
        QString choice;  // the translationShortcut setting
        QString problem; // the shortcut's last problem; empty when there is none
        QString binding; // the desktop's own words for the trigger it bound; may be empty
    };
    ShortcutState shortcutState() const;
    bool hasTrayItem() const;
    // What the text was recognised from; absent when it was read or typed.
    const std::optional<Recognition> &recognition() const { return recognition_; }

    void setText(const QString &value);
    void setSource(const QString &value);
    void setTarget(const QString &value);
    // Ignored while a run is in progress.
    void setSelectedEngine(const QString &value);
    // The way out "useLocalEngine": the Q4 engine, which then translates the text.
    void useLocalEngine();
    void setRephraseStyle(const QString &value);

    // The languages the pickers offer: the system engine's when it is chosen (none while
    // they are unknown), the whole catalogue for the local engines.
    QList<TranslationLanguage> languageOptions() const;

    // Starts the window's own task when it is shown: the engine from the command line,
    // the permission check, the first read (compact) or measurement (full, when asked
    // for), then the permission poll.
    void start();
    // Ends every task of the window; called when it goes away.
    void close();

    // Reads the selection again; a window for a region of the screen lets the user
    // choose a region again.
    void captureSelection();
    // Recognises the text of an image (pasted, or dropped as a file) and translates it
    // as a read selection.
    void recognizeImage(const QImage &image);
    void recognizeImageFile(const QString &path);
    void translate(bool benchmark = false);
    void rephrase();
    void copyResult();
    void swapLanguages();
    void refreshPermission();
    void openPermissionSettings();
    void showSelectionPanel();
    void openSettings();
    // Saves the report of the last run as JSON and says so in the status line.
    void exportReport(const QString &path);

Q_SIGNALS:
    void textChanged();
    void outputChanged();
    void resultIsRephraseChanged();
    void statusChanged();
    void isRunningChanged();
    void loadingPhaseChanged();
    void elapsedSecondsChanged();
    void reportChanged();
    void activeEngineChanged();
    void isBusyChanged();
    void sourceChanged();
    void targetChanged();
    void selectedEngineChanged();
    void rephraseStyleChanged();
    void appearanceChanged();
    void interfaceLanguageChanged();
    void permissionChanged();
    void captureMethodChanged();
    void recognitionChanged();
    void languageOptionsChanged();
    void q4DownloadChanged();
    void shortcutStateChanged();

private:
    // Held by every running task of the window.
    using KeepAlive = std::shared_ptr<ContentController>;

    ContentController(Environment environment, bool isCompact, std::function<void()> onSelectionCaptured,
                      ContentTiming timing, std::optional<ScreenRegion> region);

    QCoro::Task<void> startupTask(KeepAlive keep, CancellationToken token);
    QCoro::Task<void> captureTask(KeepAlive keep, CancellationToken token);
    QCoro::Task<void> recognizeTask(KeepAlive keep, QImage image, ImageOrigin origin, CancellationToken token);
    QCoro::Task<void> recognizeFileTask(KeepAlive keep, QString path, CancellationToken token);
    // The end of a read or a recognition: the text, then its translation or a word on it.
    void takeText(const QString &text, const QString &readStatus);
    void forgetImage();
    bool rereadsImage();
    QCoro::Task<void> translateLocally(KeepAlive keep, QString alias, CancellationToken token);
    QCoro::Task<void> runLocalEngine(QString alias, CancellationToken token);
    QCoro::Task<void> translateWithSystemEngine(KeepAlive keep, CancellationToken token);
    QCoro::Task<void> runEngine(TranslationEngine &engine, CancellationToken token);
    QCoro::Task<void> rephraseTask(KeepAlive keep, QString alias, QString text, RephraseStyle style,
                                   CancellationToken token);
    QCoro::Task<void> settingsChangeTask(KeepAlive keep, QString engine, QString source, QString target,
                                         CancellationToken token);
    // Builds the operations run inside the runtime controller (outside any coroutine).
    std::function<QCoro::Task<void>()> localTranslation(QString alias, CancellationToken token);
    std::function<QCoro::Task<void>()> localRephrasing(QString alias, QString text, RephraseStyle style,
                                                      CancellationToken token);
    QCoro::Task<void> rephraseLocally(QString alias, QString text, RephraseStyle style, CancellationToken token);

    std::function<void()> enterTranslatingPhase();
    void applySettingsChange(bool restartWhenEmpty);
    void cancelSettingsChange();
    bool q4ModelMissing();
    void onSettingChanged(SettingsStore::Key key);
    void onModelsChanged();
    void updateBusy();

    void setOutput(const QString &value);
    void setResultIsRephrase(bool value);
    void setStatus(const QString &value);
    void setRunning(bool value);
    void setLoadingPhase(std::optional<LoadingPhase> value);
    void setReport(std::optional<BenchmarkReport> value);
    void setRecognition(std::optional<Recognition> value);
    void setActiveEngine(const QString &value);
    void startLoading(LoadingPhase phase);

    Environment environment_;
    const bool isCompact_;
    std::function<void()> onSelectionCaptured_;
    ContentTiming timing_;

    QString activeSource_ = QStringLiteral("en");
    QString activeTarget_ = QStringLiteral("zh-Hans");
    QString activeEngine_ = QStringLiteral("apple");
    QString text_;
    bool isRunning_ = false;
    std::optional<LoadingPhase> loadingPhase_;
    QDateTime loadingStartedAt_ = QDateTime::currentDateTimeUtc();
    bool benchmark_ = false;
    QString output_;
    bool resultIsRephrase_ = false;
    QString status_;
    std::optional<BenchmarkReport> report_;
    // The image the text was recognised from, while the text is as recognised.
    const bool readsScreen_;
    ScreenRegion region_;
    QImage image_;
    ImageOrigin imageOrigin_ = ImageOrigin::image;
    QString recognizedText_;
    std::optional<Recognition> recognition_;

    // What the change handlers compare with, so that they run only for real changes.
    QString seenSource_;
    QString seenTarget_;
    QString seenEngine_;
    QString seenStyle_;
    bool seenQ4Model_ = false;
    bool wasBusy_ = false;

    CancellationSource lifetime_;                      // every task; cancelled by close()
    std::optional<CancellationSource> settingsChange_; // the pending settings-change task
    QTimer elapsedTick_;
    bool started_ = false;
};

} // namespace tolvi
