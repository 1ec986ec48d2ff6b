/*
 * Builds the translation window's widgets and keeps them in step with a shared ContentController.
 * The constructor creates every widget once, in a compact or full layout chosen by the controller.
 * It then wires user actions to controller calls and connects each controller change signal to
 * render(), which re-reads the whole state and resets texts, visibility and enablement;
 * renderPickers, renderWayOut and renderPanes carry parts of that pass. The minimum size is
 * recomputed from the screen's work area and the layout's needs on show, on window moves and on
 * layout requests. Showing the view starts the controller, and destroying the view closes it.
 */
#include "ui/translation/ContentView.h"

#include "localization/AppLocalization.h"
#include "models/RuntimeSettings.h"
#include "ui/common/RoundedPanel.h"
#include "ui/common/ScreenRoom.h"
#include "ui/common/WindowAppearance.h"
#include "ui/common/Pickers.h"
#include "ui/common/Q4DownloadView.h"
#include "ui/translation/ContentController.h"
#include "ui/translation/ContentPresentation.h"
#include "ui/translation/ImageInput.h"

#include <QClipboard>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tolvi {

namespace {

using WindowAppearance::setEntries;
using WindowAppearance::setLabel;
using WindowAppearance::wrappedLabel;

// The size is scaled from the application's default font, not from the widget's current one, so
// calling this again does not compound. For example, 1.6 on a 10 pt default gives 16 pt. Leaving
// out bold sets it to false.
void setFontScale(QWidget *widget, double scale, bool bold = false)
{
    QFont font = widget->font();
    font.setPointSizeF(QFont().pointSizeF() * scale);
    font.setBold(bold);
    widget->setFont(font);
}

// Skipping equal text keeps the cursor and undo history when render repeats. The blocker keeps
// textChanged quiet, because that signal feeds controller->setText, whose change signal would call
// render again.
void setPlainText(QPlainTextEdit *edit, const QString &text)
{
    if (edit->toPlainText() == text)
        return;
    const QSignalBlocker blocker(edit);
    edit->setPlainText(text);
}

} // namespace

// build needs controller_ already set. render runs last, because build only creates widgets and
// most of their texts come from render.
ContentView::ContentView(std::shared_ptr<ContentController> controller, FileManager &files, QWidget *parent)
    : QWidget(parent)
    , controller_(std::move(controller))
{
    build(files);
    connectController();
    render();
}

ContentView::~ContentView()
{
    // The view shares ownership of the controller, so the controller may outlive the view. Closing
    // it here ends its work along with the window.
    controller_->close();
}

// Each show recomputes the minimum size for the current screen and calls the controller's start.
void ContentView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The window's frame is known once the window manager has placed it.
    if (window() != this)
        window()->installEventFilter(this);
    updateMinimumSize();
    controller_->start();
}

void ContentView::dragEnterEvent(QDragEnterEvent *event)
{
    // A drag is accepted only in the full form, only while nothing is running, and only when the
    // data offers an image.
    if (!controller_->isCompact() && !controller_->isRunning() && ImageInput::offersImage(event->mimeData()))
        event->acceptProposedAction();
}

void ContentView::dropEvent(QDropEvent *event)
{
    // Only compactness is checked here. Whether ImageInput::hand takes the data decides if the
    // drop is accepted.
    if (!controller_->isCompact() && ImageInput::hand(event->mimeData(), *controller_))
        event->acceptProposedAction();
}

bool ContentView::eventFilter(QObject *watched, QEvent *event)
{
    // A move can bring the window onto another screen with a different work area, so the minimum
    // size is recomputed. The base filter still runs, so the event is not consumed.
    if (watched == window() && event->type() == QEvent::Move)
        updateMinimumSize();
    return QWidget::eventFilter(watched, event);
}

// The compact flag decides which widgets exist. subtitle_, reread_, copy_ and measurement_ are
// created only in the compact form; translateSelection_ and export_ only in the full form. Later
// code tests these pointers before using them. Most texts are left empty here and filled by
// render.
void ContentView::build(FileManager &files)
{
    const bool compact = controller_->isCompact();
    // The layout does not exist yet, so the usual size is the first minimum. updateMinimumSize
    // widens it later.
    setMinimumSize(usualMinimumSize());
    auto *column = new QVBoxLayout(this);
    column->setSpacing(compact ? 14 : 18);
    const int padding = compact ? 20 : 24;
    column->setContentsMargins(padding, padding, padding, padding);

    // Title line.
    auto *titleRow = new QHBoxLayout;
    brand_ = new QLabel(this);
    brand_->setPixmap(WindowAppearance::brandImage(compact ? 36 : 44));
    brand_->setAccessibleName(QStringLiteral("Tolvi"));
    titleRow->addWidget(brand_);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(0);
    title_ = new QLabel(QStringLiteral("Tolvi"), this);
    setFontScale(title_, compact ? 1.1 : 1.6, true);
    titles->addWidget(title_);
    if (compact) {
        subtitle_ = new QLabel(this);
        WindowAppearance::makeSecondary(subtitle_);
        titles->addWidget(subtitle_);
    }
    titleRow->addLayout(titles);
    titleRow->addStretch();
    if (!compact) {
        translateSelection_ = new QPushButton(this);
        translateSelection_->setIcon(QIcon::fromTheme(QStringLiteral("edit-select-all")));
        titleRow->addWidget(translateSelection_);
    }
    settings_ = new QToolButton(this);
    settings_->setAutoRaise(true);
    const QIcon gear = QIcon::fromTheme(QStringLiteral("preferences-system"));
    // Some icon themes lack this icon, so a text gear is shown instead of an empty button.
    if (gear.isNull())
        settings_->setText(QStringLiteral("⚙"));
    else
        settings_->setIcon(gear);
    settings_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    setFontScale(settings_, 1.4);
    titleRow->addWidget(settings_);
    column->addLayout(titleRow);

    // Permission notice.
    permission_ = new QGroupBox(this);
    auto *notice = new QVBoxLayout(permission_);
    permissionTitle_ = wrappedLabel(permission_);
    setFontScale(permissionTitle_, 1.0, true);
    permissionSteps_ = wrappedLabel(permission_);
    permissionNote_ = wrappedLabel(permission_);
    WindowAppearance::makeSecondary(permissionNote_);
    auto *noticeButtons = new QHBoxLayout;
    openPermission_ = new QPushButton(permission_);
    WindowAppearance::makeProminent(openPermission_);
    checkPermission_ = new QPushButton(permission_);
    noticeButtons->addWidget(openPermission_);
    noticeButtons->addWidget(checkPermission_);
    noticeButtons->addStretch();
    notice->addWidget(permissionTitle_);
    notice->addWidget(permissionSteps_);
    notice->addWidget(permissionNote_);
    notice->addLayout(noticeButtons);
    column->addWidget(permission_);

    // Settings box: engine and languages.
    settingsBox_ = new QGroupBox(this);
    auto *settingsColumn = new QVBoxLayout(settingsBox_);
    auto *engineRow = new QHBoxLayout;
    engineLabel_ = new QLabel(settingsBox_);
    engine_ = new QComboBox(settingsBox_);
    engine_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    engineLabel_->setBuddy(engine_);
    engineRow->addWidget(engineLabel_);
    engineRow->addWidget(engine_);
    engineRow->addStretch();
    auto *languageRow = new QHBoxLayout;
    sourceLabel_ = new QLabel(settingsBox_);
    source_ = new QComboBox(settingsBox_);
    sourceLabel_->setBuddy(source_);
    swap_ = new QToolButton(settingsBox_);
    swap_->setText(QStringLiteral("⇄"));
    swap_->setAutoRaise(true);
    swap_->setFixedSize(28, 28);
    targetLabel_ = new QLabel(settingsBox_);
    target_ = new QComboBox(settingsBox_);
    targetLabel_->setBuddy(target_);
    // Ten characters of minimum content keep the language pickers from shrinking to a sliver in a
    // narrow window.
    for (QComboBox *picker : {source_, target_})
        picker->setMinimumContentsLength(10);
    languageRow->addWidget(sourceLabel_);
    languageRow->addWidget(source_, 1);
    languageRow->addWidget(swap_);
    languageRow->addWidget(targetLabel_);
    languageRow->addWidget(target_, 1);
    settingsColumn->addLayout(engineRow);
    settingsColumn->addLayout(languageRow);
    // The way out when the system engine cannot translate the chosen languages.
    wayOutReason_ = wrappedLabel(settingsBox_);
    WindowAppearance::makeError(wayOutReason_);
    settingsColumn->addWidget(wayOutReason_);
    useLocalEngine_ = new QPushButton(settingsBox_);
    WindowAppearance::makeProminent(useLocalEngine_);
    auto *useLocalRow = new QHBoxLayout;
    useLocalRow->addWidget(useLocalEngine_);
    useLocalRow->addStretch();
    settingsColumn->addLayout(useLocalRow);
    offeredLanguages_ = wrappedLabel(settingsBox_);
    WindowAppearance::makeSecondary(offeredLanguages_);
    settingsColumn->addWidget(offeredLanguages_);
    // The download view gets the controller's runtime and settings and the file manager, and it
    // sits inside the settings box. render only toggles its visibility.
    q4Download_ = new Q4DownloadView(controller_->runtime(), controller_->settings(), files, settingsBox_);
    settingsColumn->addWidget(q4Download_);
    column->addWidget(settingsBox_);

    // Actions.
    auto *actions = new QVBoxLayout;
    actions->setSpacing(10);
    auto *mainActions = new QHBoxLayout;
    mainActions->setSpacing(10);
    if (compact) {
        reread_ = new QPushButton(this);
        mainActions->addWidget(reread_);
    }
    translate_ = new QPushButton(this);
    WindowAppearance::makeProminent(translate_);
    setFontScale(translate_, 1.15, true);
    mainActions->addWidget(translate_);
    if (compact) {
        copy_ = new QPushButton(this);
        mainActions->addWidget(copy_);
    } else {
        export_ = new QPushButton(this);
        mainActions->addWidget(export_);
    }
    mainActions->addStretch();
    auto *rephraseRow = new QHBoxLayout;
    rephraseRow->setSpacing(10);
    style_ = new QComboBox(this);
    style_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    style_->setMaximumWidth(190);
    rephrase_ = new QPushButton(this);
    rephraseRow->addWidget(style_);
    rephraseRow->addWidget(rephrase_);
    rephraseRow->addStretch();
    rephraseNote_ = wrappedLabel(this);
    WindowAppearance::makeSecondary(rephraseNote_);
    actions->addLayout(mainActions);
    actions->addLayout(rephraseRow);
    actions->addWidget(rephraseNote_);
    column->addLayout(actions);

    // Where the text came from: the application (compact), or the image it was read in.
    captureMethod_ = new QLabel(this);
    WindowAppearance::makeSecondary(captureMethod_);
    column->addWidget(captureMethod_);

    // Busy card or status line.
    busyCard_ = new RoundedPanel(10, 0.08, this);
    auto *card = new QHBoxLayout(busyCard_);
    card->setContentsMargins(12, 12, 12, 12);
    auto *spinner = new QProgressBar(busyCard_);
    // A 0..0 range makes QProgressBar show an indefinite busy animation instead of a percentage.
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedWidth(48);
    spinner->setMaximumHeight(8);
    auto *phase = new QVBoxLayout;
    // Some languages say these at length: they wrap rather than widen the window.
    phaseTitle_ = wrappedLabel(busyCard_);
    setFontScale(phaseTitle_, 1.0, true);
    phaseLine_ = wrappedLabel(busyCard_);
    WindowAppearance::makeSecondary(phaseLine_);
    phase->addWidget(phaseTitle_);
    phase->addWidget(phaseLine_);
    elapsed_ = new QLabel(busyCard_);
    // A monospace font keeps the elapsed-seconds label from changing width as the digits tick.
    QFont digits = elapsed_->font();
    digits.setFamily(QStringLiteral("monospace"));
    elapsed_->setFont(digits);
    WindowAppearance::makeSecondary(elapsed_);
    card->addWidget(spinner);
    card->addLayout(phase, 1);
    card->addWidget(elapsed_);
    busyCard_->setAccessibleName(QStringLiteral("busy"));
    column->addWidget(busyCard_);
    status_ = wrappedLabel(this);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status_->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(status_);

    // Text panes.
    auto *panes = new QHBoxLayout;
    panes->setSpacing(16);
    sourcePane_ = new QGroupBox(this);
    auto *sourceColumn = new QVBoxLayout(sourcePane_);
    if (compact)
        sourceText_ = new QPlainTextEdit(sourcePane_);
    else
        sourceText_ = new SourceTextEdit(*controller_, sourcePane_);
    // Text read in a region of the screen may need mending before it is translated.
    sourceText_->setReadOnly(compact && !controller_->readsScreen());
    sourceColumn->addWidget(sourceText_);
    resultPane_ = new QGroupBox(this);
    auto *resultColumn = new QVBoxLayout(resultPane_);
    // Page 0 is the waiting placeholder and page 1 is the output. renderPanes switches between
    // them by whether a run is in progress.
    result_ = new QStackedWidget(resultPane_);
    auto *waitingPage = new QWidget(result_);
    auto *waitingColumn = new QVBoxLayout(waitingPage);
    waitingColumn->setContentsMargins(0, 0, 0, 0);
    waiting_ = new QLabel(waitingPage);
    WindowAppearance::makeSecondary(waiting_);
    waitingColumn->addWidget(waiting_);
    // Three grey bars mimic lines of text. The last one is shorter, 220 px compact or 300 px full,
    // like the end of a paragraph.
    for (int bar = 0; bar < 3; ++bar) {
        auto *placeholder = new RoundedPanel(5, 0.15, waitingPage);
        placeholder->setFixedHeight(10);
        if (bar == 2)
            placeholder->setFixedWidth(compact ? 220 : 300);
        waitingColumn->addWidget(placeholder);
    }
    waitingColumn->addStretch();
    output_ = new QPlainTextEdit(result_);
    output_->setReadOnly(true);
    result_->addWidget(waitingPage);
    result_->addWidget(output_);
    resultColumn->addWidget(result_);
    panes->addWidget(sourcePane_, 1);
    panes->addWidget(resultPane_, 1);
    column->addLayout(panes, 1);

    if (compact) {
        measurement_ = new QLabel(this);
        WindowAppearance::makeSecondary(measurement_);
        column->addWidget(measurement_);
    }

    ContentController *controller = controller_.get();
    if (!compact) {
        // Images come in by drops, and by pasting anywhere in the window; the input pane
        // takes its own pastes.
        setAcceptDrops(true);
        // WidgetWithChildrenShortcut fires only while focus is in this view or one of its
        // children.
        auto *paste = new QShortcut(QKeySequence::Paste, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(paste, &QShortcut::activated, controller,
                [controller] { ImageInput::hand(QGuiApplication::clipboard()->mimeData(), *controller); });
    }
    if (translateSelection_)
        connect(translateSelection_, &QPushButton::clicked, controller, &ContentController::showSelectionPanel);
    connect(settings_, &QToolButton::clicked, controller, &ContentController::openSettings);
    connect(openPermission_, &QPushButton::clicked, controller, &ContentController::openPermissionSettings);
    connect(checkPermission_, &QPushButton::clicked, controller, &ContentController::refreshPermission);
    // The pickers use activated, which Qt emits only on user choice. When render's setEntries
    // changes the selection in code, it is therefore not sent back to the controller.
    connect(engine_, &QComboBox::activated, controller,
            [this, controller] { controller->setSelectedEngine(engine_->currentData().toString()); });
    connect(source_, &QComboBox::activated, controller,
            [this, controller] { controller->setSource(source_->currentData().toString()); });
    connect(target_, &QComboBox::activated, controller,
            [this, controller] { controller->setTarget(target_->currentData().toString()); });
    connect(style_, &QComboBox::activated, controller,
            [this, controller] { controller->setRephraseStyle(style_->currentData().toString()); });
    connect(swap_, &QToolButton::clicked, controller, &ContentController::swapLanguages);
    if (reread_)
        connect(reread_, &QPushButton::clicked, controller, &ContentController::captureSelection);
    connect(translate_, &QPushButton::clicked, controller, [controller] { controller->translate(false); });
    if (copy_)
        connect(copy_, &QPushButton::clicked, controller, &ContentController::copyResult);
    if (export_)
        connect(export_, &QPushButton::clicked, this, &ContentView::exportReport);
    connect(rephrase_, &QPushButton::clicked, controller, &ContentController::rephrase);
    connect(useLocalEngine_, &QPushButton::clicked, controller, &ContentController::useLocalEngine);
    // Each edit of the input is pushed to the controller. setPlainText blocks this signal while
    // render writes the controller's own text back.
    connect(sourceText_, &QPlainTextEdit::textChanged, controller,
            [this, controller] { controller->setText(sourceText_->toPlainText()); });
}

void ContentView::connectController()
{
    ContentController *controller = controller_.get();
    // Each change re-renders the whole window, once per pass of the event loop.
    const auto signals = {&ContentController::textChanged,          &ContentController::outputChanged,
                          &ContentController::resultIsRephraseChanged, &ContentController::statusChanged,
                          &ContentController::isRunningChanged,     &ContentController::loadingPhaseChanged,
                          &ContentController::elapsedSecondsChanged, &ContentController::reportChanged,
                          &ContentController::activeEngineChanged,  &ContentController::isBusyChanged,
                          &ContentController::sourceChanged,        &ContentController::targetChanged,
                          &ContentController::selectedEngineChanged, &ContentController::rephraseStyleChanged,
                          &ContentController::appearanceChanged,    &ContentController::interfaceLanguageChanged,
                          &ContentController::permissionChanged,    &ContentController::captureMethodChanged,
                          &ContentController::recognitionChanged,
                          &ContentController::languageOptionsChanged, &ContentController::q4DownloadChanged,
                          &ContentController::shortcutStateChanged};
    for (const auto signal : signals)
        connect(controller, signal, this, &ContentView::render);
}

// Every call resets every label, visibility and enabled state from the controller. No widget keeps
// a value that render does not overwrite from state.
void ContentView::render()
{
    const ContentController &state = *controller_;
    const bool compact = state.isCompact();
    const QString language = state.interfaceLanguage();
    const auto text = [&language](const char *key) { return AppLocalization::text(QString::fromUtf8(key), language); };
    // The theme and language are joined into one key, such as "dark/en", so the window's
    // appearance is reapplied only when either one changes, not on every render.
    if (const QString appearance = state.theme() + QLatin1Char('/') + language; appearance != appliedAppearance_) {
        appliedAppearance_ = appearance;
        WindowAppearance::apply(this, state.theme(), language);
    }

    if (subtitle_)
        setLabel(subtitle_, text("选区翻译"));
    if (translateSelection_)
        setLabel(translateSelection_, text("翻译选区"));
    settings_->setAccessibleName(text("设置"));
    settings_->setToolTip(text("设置"));

    const bool needsPermission = state.needsPermission();
    permission_->setVisible(needsPermission);
    setLabel(permissionTitle_, text("开启辅助功能，才能翻译其他应用的选中文字"));
    setLabel(permissionSteps_, text("1. 打开系统设置的“辅助功能”页面。\n2. 找到 Tolvi，打开右侧开关。\n3. 若列表没有此应用，点击“＋”添加当前应用。"));
    setLabel(permissionNote_, text("开启前此提示会一直保留；授权后自动检测。"));
    setLabel(openPermission_, text("打开辅助功能设置"));
    setLabel(checkPermission_, text("重新检测"));

    // The settings box is hidden only in the compact form while permission is missing, leaving the
    // notice as the main content.
    settingsBox_->setVisible(!(compact && needsPermission));
    setLabel(engineLabel_, text("翻译引擎"));
    setLabel(sourceLabel_, text("原文"));
    setLabel(targetLabel_, text("译为"));
    swap_->setToolTip(text("交换语言"));
    swap_->setAccessibleName(text("交换语言"));
    renderPickers(language);
    renderWayOut(language);
    q4Download_->setVisible(state.showsQ4Download());

    const bool running = state.isRunning();
    const bool busy = state.isBusy();
    // Trimming means a whitespace-only input counts as blank, which disables both translate and
    // rephrase.
    const bool blank = state.text().trimmed().isEmpty();
    if (reread_) {
        setLabel(reread_, state.readsScreen() ? text("重新选择屏幕区域") : text("重新读取选区"));
        // Re-reading and rephrasing are held back while the controller is busy. Translating,
        // copying and exporting are held back while it is running.
        reread_->setEnabled(!busy);
    }
    setLabel(translate_, text("翻译"));
    translate_->setEnabled(!running && !blank);
    if (copy_) {
        setLabel(copy_, state.resultIsRephrase() ? text("复制润色结果") : text("复制译文"));
        copy_->setEnabled(!state.output().isEmpty() && !running);
    }
    if (export_) {
        setLabel(export_, text("导出 JSON"));
        export_->setEnabled(state.hasReport() && !running);
    }
    setLabel(rephrase_, text("润色（实验性）"));
    // Without a model that can run, the button says why, and the note says it to everyone.
    QString unavailable;
    switch (state.rephraseBlock()) {
    case ContentController::RephraseBlock::none:
        break;
    case ContentController::RephraseBlock::noModel:
        unavailable = text("润色需要可运行的本地模型：请先下载或导入 Hy-MT2 Q4 模型。");
        break;
    case ContentController::RephraseBlock::noServer:
        // The distribution server value is formatted into the message, so the user sees what was
        // looked for.
        unavailable = AppLocalization::format(
            QStringLiteral("润色需要可运行的本地模型：此安装未附带本地运行时，也没有找到系统的 llama-server（%@）。"),
            {state.runtime().distributionServer()}, language);
        break;
    }
    // Rephrase needs the controller not busy, a non-blank input and no block. When nothing blocks
    // it, the tooltip and description are empty.
    rephrase_->setEnabled(!busy && !blank && unavailable.isEmpty());
    rephrase_->setToolTip(unavailable);
    rephrase_->setAccessibleDescription(unavailable);
    setLabel(rephraseNote_, unavailable.isEmpty() ? text("实验性润色：使用 Hy-MT2，请检查原意。") : unavailable);

    // Recognition details win. Otherwise, only the compact form shows the capture method,
    // localized. An empty result hides the label.
    const QString source = state.recognition()
        ? ContentPresentation::recognitionLine(*state.recognition(), language)
        : compact && !state.captureMethod().isEmpty() ? AppLocalization::localizedMessage(state.captureMethod(), language)
                                                      : QString();
    captureMethod_->setVisible(!source.isEmpty());
    setLabel(captureMethod_, source);

    const auto phase = state.loadingPhase();
    busyCard_->setVisible(running);
    status_->setVisible(!running);
    // The card's texts change only when a phase is set. A run with no phase shows the card with
    // whatever texts it held before.
    if (running && phase) {
        phaseTitle_->setText(ContentPresentation::phaseTitle(*phase, language));
        phaseLine_->setText(ContentPresentation::phaseLine(*phase, state.activeEngine(), language));
        // %ld takes the whole elapsed seconds; for example, 7 becomes the seven-seconds string in
        // the chosen language.
        elapsed_->setText(AppLocalization::format(QStringLiteral("%ld 秒"), {state.elapsedSeconds()}, language));
        // The card's accessible name joins its title, line and time, so screen readers hear the
        // full progress as one name.
        busyCard_->setAccessibleName(phaseTitle_->text() + QLatin1Char(' ') + phaseLine_->text() + QLatin1Char(' ')
                                     + elapsed_->text());
    }
    const QString status = AppLocalization::localizedMessage(state.status(), language);
    setLabel(status_, status);
    status_->setToolTip(status);

    renderPanes(language);
    if (measurement_) {
        const QString line = ContentPresentation::measurement(state.report(), language);
        measurement_->setVisible(!line.isEmpty());
        setLabel(measurement_, line);
    }
}

bool ContentView::event(QEvent *event)
{
    // The base class handles the event first, so the layout has already processed the request when
    // the minimum is recomputed.
    const bool handled = QWidget::event(event);
    // Some languages need more room than usual, with a tall script or at length.
    if (event->type() == QEvent::LayoutRequest)
        updateMinimumSize();
    return handled;
}

void ContentView::updateMinimumSize()
{
    // The minimum takes the larger of the usual size and the layout's total minimum in each
    // dimension. With wrapped labels, the height is then raised to what the layout needs at the
    // larger of the current width and the minimum width. For example, at 900 px wide a layout
    // needing 780 px raises a 720 px minimum to 780.
    QSize minimum = usualMinimumSize().expandedTo(layout()->totalMinimumSize());
    // Wrapped texts (a way out, the download) need their lines at the window's width.
    if (layout()->hasHeightForWidth())
        minimum.setHeight(std::max(minimum.height(), layout()->minimumHeightForWidth(std::max(width(), minimum.width()))));
    setMinimumSize(minimum);
}

QSize ContentView::usualMinimumSize() const
{
    // The compact form's usual minimum is 760×560 and the full form's is 900×720.
    const QSize usual = controller_->isCompact() ? QSize(760, 560) : QSize(900, 720);
    const QScreen *screen = this->screen();
    if (!screen)
        return usual;
    // On a small screen the usual size gives way to the room the screen's work area
    // leaves: less what the window holds around this view (a menu bar) and its frame,
    // which is guessed until the window manager has framed the window.
    const QWidget *top = window();
    // held is what the top-level window adds around this view, clamped at zero. For example, a
    // window hint of 900×760 around a view of 900×720 gives 0×40. On a work area of 1280×700 with
    // a frame of 0×28, the usual 900×720 becomes 900×632.
    const QSize held = (top->sizeHint() - sizeHint().expandedTo(minimumSize())).expandedTo(QSize(0, 0));
    return usual.boundedTo(screen->availableGeometry().size() - held - ScreenRoom::frameSize(*top));
}

void ContentView::renderPickers(const QString &language)
{
    const ContentController &state = *controller_;
    // All four pickers are locked while the controller is busy, so settings cannot change under a
    // run.
    const bool editable = !state.isBusy();
    const QList<TranslationLanguage> options = state.languageOptions();
    // Each picker's entries are rebuilt from state and its current value selected. The engine list
    // depends on whether the runtime has a light model.
    setEntries(engine_, Pickers::engines(state.selectedEngine(), language, state.runtime().hasLightModel()),
               state.selectedEngine());
    setEntries(source_, Pickers::languages(options, state.source(), true, language), state.source());
    setEntries(target_, Pickers::languages(options, state.target(), false, language), state.target());
    setEntries(style_, Pickers::rephraseStyles(state.rephraseStyle(), language), state.rephraseStyle());
    style_->setAccessibleName(AppLocalization::text(QStringLiteral("润色风格"), language));
    engine_->setAccessibleName(engineLabel_->text());
    source_->setAccessibleName(sourceLabel_->text());
    target_->setAccessibleName(targetLabel_->text());
    for (QComboBox *picker : {engine_, source_, target_, style_})
        picker->setEnabled(editable);
    // With auto-detect as the source, there is no concrete language to move into the target, so
    // swapping is disabled.
    swap_->setEnabled(state.source() != TranslationLanguages::autoDetect().code);
}

void ContentView::renderWayOut(const QString &language)
{
    const ContentController &state = *controller_;
    const auto text = [&language](const char *key) { return AppLocalization::text(QString::fromUtf8(key), language); };
    const ContentController::WayOut way = state.wayOut();
    QString reason;
    switch (way) {
    case ContentController::WayOut::none:
        break;
    case ContentController::WayOut::downloadQ4:
        reason = text("系统离线翻译不支持所选的语言。下载 Hy-MT2 Q4 模型后，可用本地模型翻译：");
        break;
    case ContentController::WayOut::useLocalEngine:
        reason = text("系统离线翻译不支持所选的语言。本地模型 Hy-MT2 Q4 可以翻译：");
        break;
    case ContentController::WayOut::chooseOfferedLanguages:
        reason = text("系统离线翻译不支持所选的语言。请选择它支持的语言：");
        break;
    }
    setLabel(wayOutReason_, reason);
    // The reason label shows for every way out except none. The local engine button shows only for
    // useLocalEngine.
    wayOutReason_->setVisible(way != ContentController::WayOut::none);
    setLabel(useLocalEngine_, text("改用本地模型翻译"));
    useLocalEngine_->setVisible(way == ContentController::WayOut::useLocalEngine);
    useLocalEngine_->setEnabled(!state.isBusy());
    QStringList names;
    // The offered-language list is built on every pass but shown only for chooseOfferedLanguages,
    // from the same options the pickers use.
    for (const TranslationLanguage &offered : state.languageOptions())
        names.append(Pickers::languageLabel(offered, language));
    setLabel(offeredLanguages_, AppLocalization::locale(language).createSeparatedList(names));
    offeredLanguages_->setVisible(way == ContentController::WayOut::chooseOfferedLanguages);
}

void ContentView::renderPanes(const QString &language)
{
    const ContentController &state = *controller_;
    const auto text = [&language](const char *key) { return AppLocalization::text(QString::fromUtf8(key), language); };
    const bool compact = state.isCompact();
    const bool running = state.isRunning();

    QFont paneFont = sourceText_->font();
    // The controller's font size is applied to both panes, so input and output always match.
    paneFont.setPointSizeF(state.fontSize());
    sourceText_->setFont(paneFont);
    output_->setFont(paneFont);

    setLabel(sourcePane_, compact ? text("选中的原文") : text("输入"));
    sourceText_->setAccessibleName(sourcePane_->title());
    setPlainText(sourceText_, state.text());
    // The full form's input is locked during a run. The compact form's input stays enabled
    // throughout.
    sourceText_->setEnabled(compact || !running);
    // The compact form's placeholder says what is happening. While running it names screen
    // recognition or reading the selection; once done, it says nothing was recognized, or gives
    // the hint for bringing a selection.
    if (compact && state.readsScreen())
        sourceText_->setPlaceholderText(running ? text("正在识别文字…") : text("没有识别出文字。"));
    else if (compact)
        sourceText_->setPlaceholderText(
            running ? text("正在获取选中文字…")
                    : ContentPresentation::selectionHint(state.shortcutState(), state.hasTrayItem(), language));

    setLabel(resultPane_, state.resultIsRephrase() ? text("润色结果") : text("译文"));
    output_->setAccessibleName(resultPane_->title());
    setLabel(waiting_, text("等待译文"));
    // During a run the waiting placeholder replaces the output. Otherwise the output page shows,
    // even when it is empty.
    result_->setCurrentIndex(running ? 0 : 1);
    setPlainText(output_, state.output());
    output_->setPlaceholderText(text("译文将显示在这里"));
}

void ContentView::exportReport()
{
    const QString language = controller_->interfaceLanguage();
    // The dialog offers translation-benchmark.json as the default name and filters to JSON files.
    // An empty path means the user cancelled, and nothing is exported.
    const QString path = QFileDialog::getSaveFileName(
        this, AppLocalization::text(QStringLiteral("导出 JSON"), language), QStringLiteral("translation-benchmark.json"),
        QStringLiteral("JSON (*.json)"));
    if (!path.isEmpty())
        controller_->exportReport(path);
}

} // namespace tolvi
