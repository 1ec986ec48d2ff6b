#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace tolvi {

class FileManager;
class RuntimeSettings;
class SettingsStore;

// The Q4 model's download, as the runtime controller reports it: the file found (and,
// when its check failed, how to replace it), or the download button, its progress,
// its rate and time left, the check that follows and the outcome; after an interruption
// the choice to continue the kept bytes or discard them. Every action is one call of
// the controller.
class Q4DownloadView final : public QWidget {
    Q_OBJECT
public:
    Q4DownloadView(RuntimeSettings &runtime, SettingsStore &settings, FileManager &files, QWidget *parent = nullptr);

private:
    void render();

    RuntimeSettings &runtime_;
    SettingsStore &settings_;
    QLabel *found_;
    QLabel *failed_;
    QWidget *failedActions_;
    QPushButton *reveal_;
    QPushButton *refresh_;
    QLabel *needed_;
    QWidget *progress_;
    QProgressBar *bar_;
    QProgressBar *verifying_;
    QLabel *bytes_;
    QLabel *rate_;
    QPushButton *cancel_;
    QPushButton *download_;
    QPushButton *discard_;
    QLabel *message_;
};

} // namespace tolvi
