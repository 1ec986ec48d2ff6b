#pragma once

#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>

// The desktop services the selection reader needs, one narrow interface each. The X11
// implementations stand beside them; tests use fakes. Services that wait for another
// process (an application, the accessibility bus) do so without blocking the caller.
namespace tolvi {

// Selections larger than this (in UTF-8) are refused without reading them further.
inline constexpr qsizetype maximumSelectionBytes = 1 << 20;

// What reading a selection found.
struct SelectionText {
    std::optional<QString> text; // absent: nothing selected, or nothing readable
    bool tooLarge = false;       // larger than maximumSelectionBytes; not read

    friend bool operator==(const SelectionText &, const SelectionText &) = default;
};

// A running application as the window system knows it.
struct RunningApplication {
    qint64 processId = 0;
    QString identifier; // WM_CLASS class, the counterpart of a bundle identifier
    QString name;       // shown in labels; may be empty

    friend bool operator==(const RunningApplication &, const RunningApplication &) = default;
};

// Frontmost application, activation notifications and activation requests.
class ApplicationWatcher : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual std::optional<RunningApplication> frontmost() const = 0;
    virtual std::optional<RunningApplication> application(qint64 processId) const = 0;
    virtual bool isTerminated(qint64 processId) const = 0;
    // Asks the application to come to the front; false when the request cannot be made.
    virtual bool activate(qint64 processId) = 0;
    virtual qint64 ownProcessId() const = 0;
    virtual QString ownIdentifier() const = 0;
    // The desktop's accessibility settings application, whose activation while the user
    // grants the permission does not replace the source.
    virtual QString settingsIdentifier() const = 0;

Q_SIGNALS:
    void activated(qint64 processId);
};

// Whether assistive technologies may read other applications, and the way to allow it.
class AccessibilityPermission {
public:
    virtual ~AccessibilityPermission() = default;
    virtual QCoro::Task<bool> isTrusted() = 0;
    // Asks for the permission (where the desktop can turn it on by itself).
    virtual QCoro::Task<void> request() = 0;
    virtual void openSettings() = 0;
};

// The focused element of another application through the accessibility interface.
class FocusedElementReader {
public:
    struct Element {
        bool isPassword = false;
        bool isTerminal = false;
        SelectionText selection; // never read from a password field
        // The element exposes its text, so its answer stands: without a selection there,
        // nothing is selected, and no other path may bring back an older selection.
        bool answersForSelection = false;
    };
    // What the interface tells of an application's focus.
    struct Focus {
        std::optional<Element> element; // absent: no focused element could be read
        // The application is on the accessibility bus but keeps its contents from it (a
        // browser whose accessibility is off), or the bus could not tell in time whether
        // it does: its password fields cannot be told apart.
        bool contentsHidden = false;
    };
    virtual ~FocusedElementReader() = default;
    // Gives up on an application that does not answer within `timeout`.
    virtual QCoro::Task<Focus> focus(qint64 processId, std::chrono::milliseconds timeout) = 0;
};

// The X11 PRIMARY selection, read only when the given application owns it.
class PrimarySelection {
public:
    virtual ~PrimarySelection() = default;
    virtual QCoro::Task<SelectionText> text(qint64 ownerProcessId) = 0;
};

// The clipboard with a counter that moves on every change.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual quint64 changeCount() const = 0;
    virtual std::optional<QString> text() const = 0;
    // Replaces whatever the clipboard held by plain text.
    virtual void setText(const QString &text) = 0;
};

// Sends the copy keystroke to the application at the front.
class CopyKeystroke {
public:
    virtual ~CopyKeystroke() = default;
    // False where the desktop lets no application type into another (Wayland).
    virtual bool isAvailable() const { return true; }
    // True while the user still holds a modifier key, which would join the keystroke.
    virtual bool modifiersHeld() const = 0;
    // False when the keystroke cannot or must not be made: a terminal's program is never
    // sent a keystroke that could interrupt it.
    virtual bool send(const RunningApplication &application, bool focusedIsTerminal) = 0;
    // True once the application has taken the last keystroke from its queue (it answered
    // a ping sent after it); false while that is unknown or cannot be asked.
    virtual bool keystrokeHandled() { return false; }
};

} // namespace tolvi
