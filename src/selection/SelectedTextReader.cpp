/*
 * Implements the selection read as a chain of fallbacks run as coroutines: the focused accessible
 * element, then the source's PRIMARY selection, then a copy keystroke watched through the
 * clipboard's change count. The source application is tracked through activation signals. Each
 * step checks the cancellation token and whether the source still runs and stays in front,
 * throwing a SelectionError whose code carries a fixed message. Permission is checked again before
 * every read and published through needsPermission.
 */
#include "selection/SelectedTextReader.h"

#include <QPointer>

#include <algorithm>
#include <chrono>

namespace tolvi {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto messagingTimeout = 1000ms;
constexpr auto activationWait = 1s;
constexpr auto copyWait = 2s;
// Once the source has taken the keystroke without copying, the remaining copy wait shrinks to at
// most this much from that moment.
constexpr auto copyAfterHandled = 250ms;
constexpr auto pollInterval = 25ms;

// Each code maps to one fixed message; the two-argument constructor lets a caller give another
// text while keeping the code.
QString describe(SelectionError::Code code)
{
    switch (code) {
    case SelectionError::Code::permissionRequired:
        return QStringLiteral("需要辅助功能权限。请点“打开辅助功能设置”，在系统设置中启用 Tolvi，然后回原应用重新选中文字。");
    case SelectionError::Code::noSource:
        return QStringLiteral("没有可读取的来源应用。请回到原应用选中文字，再点菜单栏翻译图标。");
    case SelectionError::Code::noSelection:
        return QStringLiteral("没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。");
    case SelectionError::Code::protectedField:
        return QStringLiteral("密码输入框中的内容不读取。");
    case SelectionError::Code::sourceChanged:
        return QStringLiteral("读取期间来源应用或剪贴板发生变化，已停止读取。请回到原应用重新选中文字。");
    }
    Q_UNREACHABLE();
}

QString label(const RunningApplication &application, const QString &suffix)
{
    // Falls back to a generic name when the application reports none.
    return (application.name.isEmpty() ? QStringLiteral("原应用") : application.name) + suffix;
}

[[noreturn]] void fail(SelectionError::Code code)
{
    throw SelectionError(code);
}

// The selection's text when there is some to take; a selection too large to take ends
// the read, so no other path copies it either.
std::optional<QString> readable(const SelectionText &selection)
{
    if (selection.tooLarge)
        fail(SelectionError::Code::noSelection);
    // Whitespace-only text counts as no selection, so the caller goes on to the next way of
    // reading.
    if (!selection.text || selection.text->trimmed().isEmpty())
        return std::nullopt;
    return selection.text;
}

} // namespace

SelectionError::SelectionError(Code code)
    : SelectionError(code, describe(code))
{
}

SelectionError::SelectionError(Code code, const QString &description)
    : Error(description)
    , code_(code)
{
}

SelectedTextReader::SelectedTextReader(Services services, QObject *parent)
    : QObject(parent)
    , services_(services)
{
    // Records whatever is in front at construction, so a read is possible before any activation
    // arrives.
    if (const auto frontmost = services_.applications.frontmost())
        recordSource(frontmost->processId);
    connect(&services_.applications, &ApplicationWatcher::activated, this, &SelectedTextReader::recordSource);
    refreshPermission();
}

void SelectedTextReader::recordSource(qint64 processId)
{
    // Activations of this process, by process id or by identifier, never replace the source, so
    // the application in front before it stays recorded.
    if (processId == services_.applications.ownProcessId())
        return;
    const auto application = services_.applications.application(processId);
    if (!application || application->identifier == services_.applications.ownIdentifier())
        return;
    // While permission settings are being opened, the settings application coming to the front is
    // ignored. The next other application to come forward clears the flag and becomes the source.
    if (isOpeningPermissionSettings_ && application->identifier == services_.applications.settingsIdentifier())
        return;
    isOpeningPermissionSettings_ = false;
    source_ = application;
}

QCoro::Task<bool> SelectedTextReader::refreshPermission()
{
    // The reader may be destroyed while the check is awaited; the guard keeps the member from
    // being touched then, and the result is still returned.
    const QPointer<SelectedTextReader> self(this);
    const bool trusted = co_await services_.permission.isTrusted();
    // The signal fires only when the stored value actually flips.
    if (self && needsPermission_ != !trusted) {
        needsPermission_ = !trusted;
        Q_EMIT needsPermissionChanged();
    }
    co_return trusted;
}

QCoro::Task<void> SelectedTextReader::openPermissionSettings()
{
    isOpeningPermissionSettings_ = true;
    const QPointer<SelectedTextReader> self(this);
    co_await services_.permission.request();
    if (!self)
        co_return;
    const bool trusted = co_await refreshPermission();
    // Settings open only when the request left the permission ungranted.
    if (self && !trusted)
        services_.permission.openSettings();
}

void SelectedTextReader::setCaptureMethod(const QString &value)
{
    if (captureMethod_ == value)
        return;
    captureMethod_ = value;
    Q_EMIT captureMethodChanged();
}

bool SelectedTextReader::isFrontmost(const RunningApplication &application) const
{
    const auto frontmost = services_.applications.frontmost();
    return frontmost && frontmost->processId == application.processId;
}

bool SelectedTextReader::sourceIs(const RunningApplication &application) const
{
    return source_ && source_->processId == application.processId
        && !services_.applications.isTerminated(application.processId);
}

QCoro::Task<QString> SelectedTextReader::readSelection(CancellationToken token)
{
    token.throwIfCancelled();
    // Clears the previous read's method, so a read that fails leaves no stale method shown.
    setCaptureMethod(QString());
    const bool trusted = co_await refreshPermission();
    if (!trusted)
        fail(SelectionError::Code::permissionRequired);
    // Records the frontmost application again in case no activation signal arrived since; this
    // does nothing when this process is in front.
    if (const auto frontmost = services_.applications.frontmost())
        recordSource(frontmost->processId);
    if (!source_ || services_.applications.isTerminated(source_->processId))
        fail(SelectionError::Code::noSource);
    // A copy is taken so that later activations changing source_ do not change which application
    // this read works on.
    const RunningApplication source = *source_;

    const FocusedElementReader::Focus focus = co_await services_.elements.focus(source.processId, messagingTimeout);
    token.throwIfCancelled();
    const auto &element = focus.element;
    if (element) {
        if (element->isPassword)
            fail(SelectionError::Code::protectedField);
        if (const auto text = readable(element->selection)) {
            setCaptureMethod(label(source, QStringLiteral(" · 系统选区")));
            co_return *text;
        }
        // The focused element said that nothing is selected in it: PRIMARY or a copy
        // could only bring back an older selection.
        if (element->answersForSelection)
            fail(SelectionError::Code::noSelection);
    }

    // Terminals and toolkits without accessible text still set the PRIMARY selection. An
    // application that hides its fields from the accessibility bus may have put a
    // password there, so its PRIMARY is never read; a copy never takes a password field.
    if (!focus.contentsHidden) {
        // PRIMARY is asked only for the source's process, so a selection held by another
        // application is not taken.
        const SelectionText primary = co_await services_.primary.text(source.processId);
        token.throwIfCancelled();
        if (const auto text = readable(primary)) {
            setCaptureMethod(label(source, QStringLiteral(" · 系统选区")));
            co_return *text;
        }
    }

    if (!services_.keystroke.isAvailable()) {
        // Nothing may type into another application here: the copy keystroke is never made.
        static const QString withoutCopy = QStringLiteral("没有读取到选中文字。此桌面不允许自动复制：请在支持辅助功能的应用中选中文字，或复制文字后在主窗口中翻译。");
        throw SelectionError(SelectionError::Code::noSelection, withoutCopy);
    }
    // Whether the focused element is a terminal is handed on to the keystroke sender.
    co_return co_await copyPath(source, element && element->isTerminal, token);
}

QCoro::Task<QString> SelectedTextReader::copyPath(RunningApplication source, bool focusedIsTerminal,
                                                  CancellationToken token)
{
    token.throwIfCancelled();
    const auto frontmost = services_.applications.frontmost();
    // Only the source or this process may be in front at this point; any other application means
    // the source changed.
    if (!frontmost
        || (frontmost->processId != source.processId && frontmost->processId != services_.applications.ownProcessId()))
        fail(SelectionError::Code::sourceChanged);
    if (!sourceIs(source) || !services_.applications.activate(source.processId))
        fail(SelectionError::Code::sourceChanged);

    // The user's shortcut modifiers may still be down; they would join the keystroke.
    const auto activationDeadline = Clock::now() + activationWait;
    // Polls every 25 ms until the source is in front and no modifier is held, for at most one
    // second.
    while (!isFrontmost(source) || services_.keystroke.modifiersHeld()) {
        token.throwIfCancelled();
        if (!sourceIs(source))
            fail(SelectionError::Code::sourceChanged);
        if (Clock::now() >= activationDeadline)
            fail(isFrontmost(source) ? SelectionError::Code::noSelection : SelectionError::Code::sourceChanged);
        co_await sleepFor(pollInterval, token);
    }

    // The change count is read before the keystroke, so any later copy is seen as new, even one
    // whose text equals the old clipboard.
    const quint64 before = services_.clipboard.changeCount();
    token.throwIfCancelled();
    if (!isFrontmost(source))
        fail(SelectionError::Code::sourceChanged);
    if (!services_.keystroke.send(source, focusedIsTerminal))
        fail(SelectionError::Code::noSelection);

    // An application that has taken the keystroke from its queue without a copy has
    // nothing selected; one that copies does so within moments, even when it hands the
    // keystroke on to another process (a browser's page).
    auto copyDeadline = Clock::now() + copyWait;
    bool handled = false;
    for (;;) {
        token.throwIfCancelled();
        if (!sourceIs(source) || !isFrontmost(source))
            fail(SelectionError::Code::sourceChanged);
        // A copy that came is taken even when the deadline passed meanwhile.
        if (services_.clipboard.changeCount() == before) {
            if (!handled && services_.keystroke.keystrokeHandled()) {
                handled = true;
                // std::min keeps an earlier deadline: handled at 0.5 s moves the end from 2 s to
                // 0.75 s, while handled at 1.9 s still ends at 2 s.
                copyDeadline = std::min(copyDeadline, Clock::now() + copyAfterHandled);
            }
            if (Clock::now() >= copyDeadline)
                fail(SelectionError::Code::noSelection);
            co_await sleepFor(pollInterval, token);
            continue;
        }
        // Reading the count on both sides of the text brackets the read: a write between them
        // makes first and second differ and ends with sourceChanged instead of returning text from
        // a different copy.
        const quint64 first = services_.clipboard.changeCount();
        const std::optional<QString> text = services_.clipboard.text();
        const quint64 second = services_.clipboard.changeCount();
        if (first == before)
            fail(SelectionError::Code::noSelection);
        if (first != second)
            fail(SelectionError::Code::sourceChanged);
        // The limit counts UTF-8 bytes, so a character outside ASCII uses two to four bytes of it.
        if (!text || text->trimmed().isEmpty() || text->toUtf8().size() > maximumSelectionBytes)
            fail(SelectionError::Code::noSelection);
        setCaptureMethod(label(source, QStringLiteral(" · 自动复制选区（已更新剪贴板）")));
        co_return *text;
    }
}

} // namespace tolvi
