#pragma once

#include <QWidget>

#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace tolvi {

class FileManager;
class ModelDropZone;
class SettingsController;
class SettingsStore;

// The Settings window's local-model section: the Q4 download, the runtime's status with
// check, start and stop, the models folder, the model files with import by file dialog
// or drop, and the runtime's last error. A rendering of the runtime controller.
class ModelSection final : public QWidget {
    Q_OBJECT
public:
    ModelSection(std::shared_ptr<SettingsController> controller, SettingsStore &settings, FileManager &files,
                 QWidget *parent = nullptr);

private:
    void render();
    void renderModels(const QString &language);
    void chooseModels();

    std::shared_ptr<SettingsController> controller_;
    QLabel *distributionNote_; // without a packaged runtime: only the Q4 model, on the system's server
    QLabel *statusLabel_;
    QLabel *status_;
    QPushButton *check_;
    QPushButton *start_;
    QPushButton *stop_;
    QLabel *folderLabel_;
    QLabel *folder_;
    QPushButton *showFolder_;
    QGroupBox *list_;
    QVBoxLayout *rows_;
    QPushButton *import_;
    QPushButton *refresh_;
    ModelDropZone *dropZone_;
    QLabel *sizeNote_;
    QLabel *error_;
};

} // namespace tolvi
