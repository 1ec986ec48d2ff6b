#pragma once

#include "core/Cancellation.h"
#include "core/Error.h"
#include "platform/Desktop.h"

#include <QObject>

#include <QCoro/QCoroTask>

#include <optional>

namespace tolvi {

class SelectionError final : public Error {
public:
    enum class Code { permissionRequired, noSource, noSelection, protectedField, sourceChanged };
    explicit SelectionError(Code code);
    SelectionError(Code code, const QString &description);
    Code code() const noexcept { return code_; }
    friend bool operator==(const SelectionError &a, const SelectionError &b) noexcept { return a.code_ == b.code_; }

private:
    Code code_;
};

// Reads the text selected in the source application, the last other application that
// came to the front: through the accessibility interface, then the PRIMARY selection
// the source owns, then by sending it the copy keystroke and watching the clipboard.
// Refuses password fields and selections over `maximumSelectionBytes`, and stops when
// the source changes during the read.
class SelectedTextReader final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool needsPermission READ needsPermission NOTIFY needsPermissionChanged)
    Q_PROPERTY(QString captureMethod READ captureMethod NOTIFY captureMethodChanged)
public:
    struct Services {
        ApplicationWatcher &applications;
        AccessibilityPermission &permission;
        FocusedElementReader &elements;
        PrimarySelection &primary;
        Clipboard &clipboard;
        CopyKeystroke &keystroke;
    };

    explicit SelectedTextReader(Services services, QObject *parent = nullptr);

    bool needsPermission() const { return needsPermission_; }
    // The application name and how the last read obtained its text.
    const QString &captureMethod() const { return captureMethod_; }
    const std::optional<RunningApplication> &sourceApplication() const { return source_; }

    // Checks the permission again; true when it is granted.
    QCoro::Task<bool> refreshPermission();
    QCoro::Task<void> openPermissionSettings();
    QCoro::Task<QString> readSelection(CancellationToken token);

Q_SIGNALS:
    void needsPermissionChanged();
    void captureMethodChanged();

private:
    void recordSource(qint64 processId);
    void setCaptureMethod(const QString &value);
    bool isFrontmost(const RunningApplication &application) const;
    bool sourceIs(const RunningApplication &application) const;
    QCoro::Task<QString> copyPath(RunningApplication source, bool focusedIsTerminal, CancellationToken token);

    Services services_;
    bool needsPermission_ = false;
    QString captureMethod_;
    std::optional<RunningApplication> source_;
    bool isOpeningPermissionSettings_ = false;
};

} // namespace tolvi
