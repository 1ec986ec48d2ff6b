<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Localizable</name>
    <message>
        <source> · 系统选区</source>
        <translation> · Systemauswahl</translation>
    </message>
    <message>
        <source> · 自动复制选区（已更新剪贴板）</source>
        <translation> · Auswahl automatisch kopiert (Zwischenablage aktualisiert)</translation>
    </message>
    <message>
        <source>%.0f 毫秒</source>
        <translation>%.0f ms</translation>
    </message>
    <message>
        <source>%@ · 系统选区</source>
        <translation>%@ · Systemauswahl</translation>
    </message>
    <message>
        <source>%@ · 自动复制选区（已更新剪贴板）</source>
        <translation>%@ · Auswahl automatisch kopiert (Zwischenablage aktualisiert)</translation>
    </message>
    <message>
        <source>%@（此安装未附带）</source>
        <translation>%@ (in dieser Installation nicht enthalten)</translation>
    </message>
    <message>
        <source>%ld 秒</source>
        <translation>%ld s</translation>
    </message>
    <message>
        <source>%lld pt</source>
        <translation>%lld pt</translation>
    </message>
    <message>
        <source>1. 打开系统设置的“辅助功能”页面。
2. 找到 Tolvi，打开右侧开关。
3. 若列表没有此应用，点击“＋”添加当前应用。</source>
        <translation>1. Öffnen Sie die Seite „Barrierefreiheit“ in den Einstellungen Ihrer Arbeitsumgebung.
2. Aktivieren Sie Hilfstechnologien, damit Tolvi ausgewählten Text lesen kann.
3. Falls Tolvi den Text weiterhin nicht lesen kann, melden Sie sich ab und wieder an.</translation>
    </message>
    <message>
        <source>Another Tolvi instance is using the local model. Quit it and retry.</source>
        <translation>Eine andere Tolvi-Instanz verwendet das lokale Modell. Beenden Sie diese und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Cannot check the local model port.</source>
        <translation>Der Port des lokalen Modells kann nicht geprüft werden.</translation>
    </message>
    <message>
        <source>Cannot generate local runtime credentials.</source>
        <translation>Zugangsdaten für die lokale Laufzeitumgebung können nicht erzeugt werden.</translation>
    </message>
    <message>
        <source>Cannot open the local runtime lock.</source>
        <translation>Die Sperrdatei der lokalen Laufzeitumgebung kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Locker</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Förmlich</translation>
    </message>
    <message>
        <source>JSON 已导出。</source>
        <translation>JSON exportiert.</translation>
    </message>
    <message>
        <source>Local Hy-MT2 is not ready. Open Settings and start the local model.</source>
        <translation>Das lokale Hy-MT2 ist nicht bereit. Öffnen Sie die Einstellungen und starten Sie das lokale Modell.</translation>
    </message>
    <message>
        <source>Local model did not become ready within 120 seconds.</source>
        <translation>Das lokale Modell war nicht innerhalb von 120 Sekunden bereit.</translation>
    </message>
    <message>
        <source>Local model did not stop. Quit Tolvi and try again.</source>
        <translation>Das lokale Modell wurde nicht beendet. Beenden Sie Tolvi und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Local model exited during startup. See hymt-server.log in Tolvi's data folder.</source>
        <translation>Das lokale Modell wurde während des Starts beendet. Siehe hymt-server.log im Datenordner von Tolvi.</translation>
    </message>
    <message>
        <source>Packaged runtime signature verification failed. Please reinstall Tolvi.</source>
        <translation>Die Signaturprüfung der mitgelieferten Laufzeitumgebung ist fehlgeschlagen. Bitte installieren Sie Tolvi neu.</translation>
    </message>
    <message>
        <source>Packaged runtime verification failed. Please reinstall Tolvi.</source>
        <translation>Die Überprüfung der mitgelieferten Laufzeitumgebung ist fehlgeschlagen. Bitte installieren Sie Tolvi neu.</translation>
    </message>
    <message>
        <source>Proofreading</source>
        <translation>Korrekturlesen</translation>
    </message>
    <message>
        <source>Selected model is missing or failed checksum verification</source>
        <translation>Das ausgewählte Modell fehlt oder hat die Prüfsummenprüfung nicht bestanden</translation>
    </message>
    <message>
        <source>The light model comes only with a packaged local runtime, which this installation does not have. Choose the Q4 model.</source>
        <translation>Das leichte Modell ist nur mit einer mitgelieferten lokalen Laufzeitumgebung verfügbar, die in dieser Installation fehlt. Wählen Sie das Q4-Modell.</translation>
    </message>
    <message>
        <source>The local model port is in use. Stop the other local model service and retry.</source>
        <translation>Der Port des lokalen Modells wird bereits verwendet. Beenden Sie den anderen lokalen Modelldienst und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已下载并通过校验。</source>
        <translation>Tolvi %@ wurde heruntergeladen und überprüft.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已可用，当前版本为 %@。</source>
        <translation>Tolvi %@ ist verfügbar; Sie verwenden Version %@.</translation>
    </message>
    <message>
        <source>Tolvi %@ 是目前的最新版本。</source>
        <translation>Tolvi %@ ist die neueste verfügbare Version.</translation>
    </message>
    <message>
        <source>⌃⌥O</source>
        <translation>Strg+Alt+O</translation>
    </message>
    <message>
        <source>⌃⌥R</source>
        <translation>Strg+Alt+R</translation>
    </message>
    <message>
        <source>⌃⌥Space</source>
        <translation>Strg+Alt+Leertaste</translation>
    </message>
    <message>
        <source>⌃⌥T</source>
        <translation>Strg+Alt+T</translation>
    </message>
    <message>
        <source>下载已取消，可重新下载。</source>
        <translation>Download abgebrochen. Sie können den Download erneut starten.</translation>
    </message>
    <message>
        <source>下载模型（1.13 GB）</source>
        <translation>Modell herunterladen (1,13 GB)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Ukrainisch</translation>
    </message>
    <message>
        <source>乌尔都语</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>Sprachen tauschen</translation>
    </message>
    <message>
        <source>以后</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>以后提醒我</source>
        <translation>Später erinnern</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>关于 Tolvi</source>
        <translation>Über Tolvi</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>准备好后可断网验证。首次使用可能需要下载语言资源。</source>
        <translation>Sobald alles bereit ist, können Sie die Übersetzung offline überprüfen. Bei der ersten Verwendung müssen eventuell Sprachressourcen heruntergeladen werden.</translation>
    </message>
    <message>
        <source>刷新列表</source>
        <translation>Liste aktualisieren</translation>
    </message>
    <message>
        <source>匿名崩溃报告（可选）</source>
        <translation>Anonyme Absturzberichte (optional)</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>印尼语</source>
        <translation>Indonesisch</translation>
    </message>
    <message>
        <source>原始权重（保留）</source>
        <translation>Originalgewichte (beibehalten)</translation>
    </message>
    <message>
        <source>原应用</source>
        <translation>Quellanwendung</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>Ausgangstext</translation>
    </message>
    <message>
        <source>原文与译文字号</source>
        <translation>Textgröße</translation>
    </message>
    <message>
        <source>原文语言</source>
        <translation>Ausgangssprache</translation>
    </message>
    <message>
        <source>原文语言和目标语言相同，请选择不同的目标语言。</source>
        <translation>Ausgangs- und Zielsprache sind identisch. Wählen Sie eine andere Zielsprache.</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Eine neue Version von Tolvi ist verfügbar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>Download abbrechen</translation>
    </message>
    <message>
        <source>古吉拉特语</source>
        <translation>Gujarati</translation>
    </message>
    <message>
        <source>可用，未使用</source>
        <translation>Verfügbar, nicht in Verwendung</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>图片 · 识别语言：%@</source>
        <translation>Bild · Erkennungssprache: %@</translation>
    </message>
    <message>
        <source>图片太大，无法识别。</source>
        <translation>Das Bild ist zu groß für die Texterkennung.</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>在 Finder 中显示模型</source>
        <translation>Modelle im Dateimanager anzeigen</translation>
    </message>
    <message>
        <source>在原应用选中文字后按快捷键，即可打开翻译窗口。</source>
        <translation>Wählen Sie in einer beliebigen Anwendung Text aus und drücken Sie das Tastenkürzel, um das Übersetzungsfenster zu öffnen.</translation>
    </message>
    <message>
        <source>在浏览器中查看发布说明</source>
        <translation>Versionshinweise im Browser anzeigen</translation>
    </message>
    <message>
        <source>复制润色结果</source>
        <translation>Umformulierten Text kopieren</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>Übersetzung kopieren</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>好</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>孟加拉语</source>
        <translation>Bengalisch</translation>
    </message>
    <message>
        <source>安装更新</source>
        <translation>Aktualisierung installieren</translation>
    </message>
    <message>
        <source>完成 %ld 条测量。导出 JSON 可查看每条原文和译文。</source>
        <translation>%ld Messungen abgeschlossen. Exportieren Sie die JSON-Datei, um alle Ausgangstexte und Übersetzungen einzusehen.</translation>
    </message>
    <message>
        <source>实验性润色：使用 Hy-MT2，请检查原意。</source>
        <translation>Experimentelles Umformulieren mit Hy-MT2. Prüfen Sie, ob die Bedeutung erhalten geblieben ist.</translation>
    </message>
    <message>
        <source>密码输入框中的内容不读取。</source>
        <translation>Text in Passwortfeldern wird nie gelesen.</translation>
    </message>
    <message>
        <source>导入模型…</source>
        <translation>Modell importieren …</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>Als JSON exportieren</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>Export fehlgeschlagen: </translation>
    </message>
    <message>
        <source>导出失败：%@</source>
        <translation>Export fehlgeschlagen: %@</translation>
    </message>
    <message>
        <source>将 GGUF 模型拖到这里</source>
        <translation>GGUF-Modelle hier ablegen</translation>
    </message>
    <message>
        <source>尚未授权</source>
        <translation>Nicht erteilt</translation>
    </message>
    <message>
        <source>尚未检测</source>
        <translation>Nicht geprüft</translation>
    </message>
    <message>
        <source>屏幕区域 · 识别语言：%@</source>
        <translation>Bildschirmbereich · Erkennungssprache: %@</translation>
    </message>
    <message>
        <source>屏幕区域翻译快捷键</source>
        <translation>Tastenkürzel für die Bildschirmbereich-Übersetzung</translation>
    </message>
    <message>
        <source>已导入，尚未接入运行时</source>
        <translation>Importiert, von der Laufzeitumgebung noch nicht verwendet</translation>
    </message>
    <message>
        <source>已找到本地模型，启用时会校验。</source>
        <translation>Lokales Modell gefunden. Es wird beim Starten überprüft.</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>Erteilt</translation>
    </message>
    <message>
        <source>已是最新版本</source>
        <translation>Sie sind auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>希伯来语</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>帮助与隐私</source>
        <translation>Hilfe und Datenschutz</translation>
    </message>
    <message>
        <source>应用更新渠道尚未配置；当前使用本机编译版本。</source>
        <translation>Es ist kein Aktualisierungskanal eingerichtet; dies ist eine lokal erstellte Version.</translation>
    </message>
    <message>
        <source>开启前此提示会一直保留；授权后自动检测。</source>
        <translation>Dieser Hinweis bleibt sichtbar, bis der Zugriff erteilt wurde; dies wird automatisch erneut geprüft.</translation>
    </message>
    <message>
        <source>开启辅助功能，才能翻译其他应用的选中文字</source>
        <translation>Aktivieren Sie die Barrierefreiheit, um in anderen Anwendungen ausgewählten Text zu übersetzen</translation>
    </message>
    <message>
        <source>引擎返回了空译文，未生成成功报告。</source>
        <translation>Das Übersetzungsmodul hat eine leere Übersetzung zurückgegeben. Es wurde kein Erfolgsbericht erstellt.</translation>
    </message>
    <message>
        <source>当前使用</source>
        <translation>In Verwendung</translation>
    </message>
    <message>
        <source>当前语言不可用</source>
        <translation>Aktuelle Sprache nicht verfügbar</translation>
    </message>
    <message>
        <source>待发送报告超过 7 天后，会在应用下次处理报告时丢弃；关闭后取消发送并删除待发送报告，已送达的报告无法撤回。网络服务会处理 IP 地址，但不会将其存入报告或访问日志。</source>
        <translation>Ausstehende Berichte, die älter als 7 Tage sind, werden verworfen, wenn die Anwendung das nächste Mal Berichte verarbeitet. Beim Ausschalten wird das Senden abgebrochen und ausstehende Berichte werden gelöscht; bereits übermittelte Berichte können nicht zurückgezogen werden. Der Netzwerkdienst verarbeitet IP-Adressen, speichert sie aber weder in Berichten noch in Zugriffsprotokollen.</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>快捷键可能被其他应用占用（%ld），请换一个。</source>
        <translation>Das Tastenkürzel wird möglicherweise bereits von einer anderen Anwendung verwendet (%ld). Wählen Sie ein anderes.</translation>
    </message>
    <message>
        <source>快捷键监听不可用。</source>
        <translation>Das Tastenkürzel ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>打开辅助功能设置</source>
        <translation>Einstellungen für Barrierefreiheit öffnen</translation>
    </message>
    <message>
        <source>报告发送已关闭，但无法删除本地待发送报告。请检查本机文件权限后重启应用重试。</source>
        <translation>Das Senden von Berichten ist ausgeschaltet, aber die ausstehenden lokalen Berichte konnten nicht gelöscht werden. Überprüfen Sie die Dateiberechtigungen, starten Sie dann die Anwendung neu und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>报告绝不包含原文、译文、选中的文字、剪贴板内容、电子邮件地址、设备标识符、用户名或文件路径。</source>
        <translation>Berichte enthalten niemals Ausgangstexte, Übersetzungen, ausgewählten Text, Inhalte der Zwischenablage, E-Mail-Adressen, Gerätekennungen, Benutzernamen oder Dateipfade.</translation>
    </message>
    <message>
        <source>拖动鼠标框选要翻译的文字 · Enter 选择整个屏幕 · Esc 取消</source>
        <translation>Ziehen Sie über den zu übersetzenden Text · Eingabe: ganzer Bildschirm · Esc: abbrechen</translation>
    </message>
    <message>
        <source>按快捷键后拖动鼠标框选屏幕上的文字，即可识别并翻译，适用于图片和无法选中的文字。</source>
        <translation>Drücken Sie das Tastenkürzel und ziehen Sie dann über Text auf dem Bildschirm, um ihn zu erkennen und zu übersetzen – für Bilder und Text, der sich nicht auswählen lässt.</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <source>操作与启动</source>
        <translation>Verhalten und Start</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>Vorgang fehlgeschlagen</translation>
    </message>
    <message>
        <source>文字已识别，点击翻译开始。</source>
        <translation>Text erkannt. Klicken Sie auf „Übersetzen“, um zu beginnen.</translation>
    </message>
    <message>
        <source>文字识别引擎无法加载语言数据。请重新安装 tesseract-ocr 的语言数据软件包。</source>
        <translation>Die Texterkennung konnte ihre Sprachdaten nicht laden. Installieren Sie die Sprachdatenpakete von tesseract-ocr neu.</translation>
    </message>
    <message>
        <source>文字识别超时。请选择较小的区域后再试。</source>
        <translation>Die Texterkennung hat zu lange gedauert. Wählen Sie einen kleineren Bereich und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>Der Bildschirm konnte nicht aufgenommen werden.</translation>
    </message>
    <message>
        <source>无法更改登录启动：</source>
        <translation>Start bei der Anmeldung kann nicht geändert werden: </translation>
    </message>
    <message>
        <source>无法更改登录启动：%@</source>
        <translation>Start bei der Anmeldung kann nicht geändert werden: %@</translation>
    </message>
    <message>
        <source>无法保存设置：</source>
        <translation>Die Einstellungen können nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>无法保存设置：%@</source>
        <translation>Die Einstellungen können nicht gespeichert werden: %@</translation>
    </message>
    <message>
        <source>无法监听快捷键（%ld）。</source>
        <translation>Das Tastenkürzel kann nicht überwacht werden (%ld).</translation>
    </message>
    <message>
        <source>无法读取这张图片。</source>
        <translation>Dieses Bild kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>Hauptfenster anzeigen</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Aktualisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>更新已交给系统的软件安装程序。</source>
        <translation>Die Aktualisierung wurde an die Softwareverwaltung der Arbeitsumgebung übergeben.</translation>
    </message>
    <message>
        <source>更新已准备好安装</source>
        <translation>Bereit zur Installation</translation>
    </message>
    <message>
        <source>更新已安装</source>
        <translation>Aktualisierung installiert</translation>
    </message>
    <message>
        <source>本地存在同名模型，请移走后重试下载。</source>
        <translation>Ein Modell mit demselben Namen ist bereits vorhanden. Verschieben Sie es an einen anderen Ort und laden Sie das Modell erneut herunter.</translation>
    </message>
    <message>
        <source>本地模型</source>
        <translation>Lokale Modelle</translation>
    </message>
    <message>
        <source>本机推理服务返回 HTTP %ld，未生成成功报告。</source>
        <translation>Der lokale Inferenzdienst hat HTTP %ld zurückgegeben. Es wurde kein Erfolgsbericht erstellt.</translation>
    </message>
    <message>
        <source>本机服务的模型与 所选 Hy-MT2 模型不符，已停止翻译。</source>
        <translation>Der lokale Dienst führt ein anderes Modell als das ausgewählte Hy-MT2-Modell aus. Die Übersetzung wurde angehalten.</translation>
    </message>
    <message>
        <source>本机离线识别，图像不会离开这台电脑</source>
        <translation>Offline erkannt – das Bild verlässt diesen Computer nie</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>查看模型文件</source>
        <translation>Modelldateien anzeigen</translation>
    </message>
    <message>
        <source>校验失败：请将这个模型文件移出模型文件夹，刷新后重新下载。</source>
        <translation>Überprüfung fehlgeschlagen: Verschieben Sie diese Modelldatei aus dem Modellordner, aktualisieren Sie die Liste und laden Sie das Modell erneut herunter.</translation>
    </message>
    <message>
        <source>桌面已绑定：%@</source>
        <translation>Von der Arbeitsumgebung zugewiesen: %@</translation>
    </message>
    <message>
        <source>桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。</source>
        <translation>Die Arbeitsumgebung hat das Bildschirmfoto abgelehnt. Erlauben Sie Tolvi in den Datenschutzeinstellungen der Arbeitsumgebung, Bildschirmfotos aufzunehmen, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>桌面未绑定快捷键。请重新选择快捷键，或在桌面的键盘设置中设置。</source>
        <translation>Die Arbeitsumgebung hat das Tastenkürzel nicht zugewiesen. Wählen Sie es erneut aus oder legen Sie es in den Tastatureinstellungen der Arbeitsumgebung fest.</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>Nach Aktualisierungen suchen …</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>模型下载失败，请检查网络后重试。</source>
        <translation>Das Herunterladen des Modells ist fehlgeschlagen. Überprüfen Sie Ihre Netzwerkverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>模型已下载，可开始翻译。</source>
        <translation>Das Modell wurde heruntergeladen. Sie können jetzt mit dem Übersetzen beginnen.</translation>
    </message>
    <message>
        <source>模型文件大小不正确，请重新下载。</source>
        <translation>Die Modelldatei hat eine falsche Größe. Laden Sie sie erneut herunter.</translation>
    </message>
    <message>
        <source>模型文件约 %@；运行内存另计。登录启动应用不会自动启动模型服务。</source>
        <translation>Die Modelldatei ist etwa %@ groß; hinzu kommt der Arbeitsspeicher für die Ausführung. Wird die Anwendung bei der Anmeldung gestartet, startet dies nicht den Modelldienst.</translation>
    </message>
    <message>
        <source>模型更新需验证新权重和推理运行时的兼容性，当前固定使用已验证的 %@ 版本。</source>
        <translation>Modellaktualisierungen erfordern die Überprüfung neuer Gewichte mit der Inferenz-Laufzeitumgebung; vorerst wird die überprüfte Version %@ verwendet.</translation>
    </message>
    <message>
        <source>模型未正常结束输出，可能达到长度限制；未记录为成功翻译。</source>
        <translation>Das Modell hat die Ausgabe nicht regulär beendet, möglicherweise wegen der Längenbegrenzung. Das Ergebnis wird nicht als erfolgreiche Übersetzung erfasst.</translation>
    </message>
    <message>
        <source>模型校验失败，请重新下载。</source>
        <translation>Überprüfung des Modells fehlgeschlagen. Laden Sie es erneut herunter.</translation>
    </message>
    <message>
        <source>模型返回了空译文，未记录为成功翻译。</source>
        <translation>Das Modell hat eine leere Übersetzung zurückgegeben. Das Ergebnis wird nicht als erfolgreiche Übersetzung erfasst.</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>Aktualisierung wird heruntergeladen …</translation>
    </message>
    <message>
        <source>正在下载模型…</source>
        <translation>Modell wird heruntergeladen …</translation>
    </message>
    <message>
        <source>正在从原应用获取文字</source>
        <translation>Text wird aus der Quellanwendung abgerufen</translation>
    </message>
    <message>
        <source>正在准备翻译引擎</source>
        <translation>Übersetzungsmodul wird vorbereitet</translation>
    </message>
    <message>
        <source>正在准备语言资源并运行…</source>
        <translation>Sprachressourcen werden vorbereitet, Ausführung läuft …</translation>
    </message>
    <message>
        <source>正在安装更新…</source>
        <translation>Aktualisierung wird installiert …</translation>
    </message>
    <message>
        <source>正在校验更新…</source>
        <translation>Aktualisierung wird überprüft …</translation>
    </message>
    <message>
        <source>正在校验模型…</source>
        <translation>Modell wird überprüft …</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>Suche nach Aktualisierungen …</translation>
    </message>
    <message>
        <source>正在检查本机模型并翻译…</source>
        <translation>Lokales Modell wird geprüft und Text übersetzt …</translation>
    </message>
    <message>
        <source>正在润色原文</source>
        <translation>Ausgangstext wird umformuliert</translation>
    </message>
    <message>
        <source>正在生成译文</source>
        <translation>Übersetzung wird erstellt</translation>
    </message>
    <message>
        <source>正在获取选中文字…</source>
        <translation>Ausgewählter Text wird abgerufen …</translation>
    </message>
    <message>
        <source>正在识别文字</source>
        <translation>Text wird erkannt</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>Text wird erkannt…</translation>
    </message>
    <message>
        <source>正在读取原应用的选中文字…</source>
        <translation>Ausgewählter Text der Quellanwendung wird gelesen …</translation>
    </message>
    <message>
        <source>正在读取选中文字…</source>
        <translation>Ausgewählter Text wird gelesen …</translation>
    </message>
    <message>
        <source>正在读取选区</source>
        <translation>Auswahl wird gelesen</translation>
    </message>
    <message>
        <source>此安装未附带 1.25-bit 轻量模型，只能使用 Q4 模型：下载或导入后，由系统的 llama-server（%@）运行。</source>
        <translation>Diese Installation enthält nicht das leichte 1,25-Bit-Modell, daher kann nur das Q4-Modell ausgeführt werden: Sobald es heruntergeladen oder importiert ist, führt der llama-server des Systems (%@) es aus.</translation>
    </message>
    <message>
        <source>此应用尚未开放所选的 Hy-MT2 目标语言。</source>
        <translation>Diese Anwendung bietet die ausgewählte Hy-MT2-Zielsprache noch nicht an.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译屏幕区域”操作或命令 tolvi --translate-region 设置快捷键。</source>
        <translation>Diese Arbeitsumgebung stellt Anwendungen keine globalen Tastenkürzel zur Verfügung. Weisen Sie in den Tastatureinstellungen der Arbeitsumgebung der Aktion „Bildschirmbereich übersetzen“ oder dem Befehl tolvi --translate-region ein Tastenkürzel zu.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。</source>
        <translation>Diese Arbeitsumgebung stellt Anwendungen keine globalen Tastenkürzel zur Verfügung. Weisen Sie in den Tastatureinstellungen der Arbeitsumgebung der Aktion „Ausgewählten Text übersetzen“ oder dem Befehl tolvi --translate-selection ein Tastenkürzel zu.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供屏幕截图，无法翻译屏幕区域。</source>
        <translation>Diese Arbeitsumgebung erlaubt Anwendungen keine Bildschirmfotos, daher kann kein Bildschirmbereich übersetzt werden.</translation>
    </message>
    <message>
        <source>没有可读取的来源应用。请回到原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>Es gibt keine Quellanwendung, aus der gelesen werden kann. Wechseln Sie zurück zur Anwendung, wählen Sie Text aus und klicken Sie dann auf das Tolvi-Symbol im Infobereich der Kontrollleiste.</translation>
    </message>
    <message>
        <source>没有识别出文字。</source>
        <translation>Es wurde kein Text erkannt.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。此桌面不允许自动复制：请在支持辅助功能的应用中选中文字，或复制文字后在主窗口中翻译。</source>
        <translation>Es wurde kein ausgewählter Text gelesen. Diese Arbeitsumgebung erlaubt kein automatisches Kopieren: Wählen Sie den Text in einer Anwendung mit Unterstützung für Barrierefreiheit aus oder kopieren Sie ihn und übersetzen Sie ihn im Hauptfenster.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。</source>
        <translation>Es wurde kein ausgewählter Text gelesen. Die Anwendung stellt ihre Auswahl möglicherweise nicht bereit oder reagiert nicht auf automatisches Kopieren. Wählen Sie den Text erneut aus und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Persisch</translation>
    </message>
    <message>
        <source>泰卢固语</source>
        <translation>Telugu</translation>
    </message>
    <message>
        <source>泰米尔语</source>
        <translation>Tamil</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Thailändisch</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>润色目前支持中文和英文，请输入完整句子。</source>
        <translation>Das Umformulieren unterstützt derzeit Chinesisch und Englisch. Bitte geben Sie vollständige Sätze ein.</translation>
    </message>
    <message>
        <source>润色结果</source>
        <translation>Umformulierter Text</translation>
    </message>
    <message>
        <source>润色风格</source>
        <translation>Umformulierungsstil</translation>
    </message>
    <message>
        <source>润色（实验性）</source>
        <translation>Umformulieren (experimentell)</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>混元 Hy-MT2 · 本机模型</source>
        <translation>Hunyuan Hy-MT2 · Lokales Modell</translation>
    </message>
    <message>
        <source>混元模型</source>
        <translation>Hunyuan-Modell</translation>
    </message>
    <message>
        <source>混元模型已停止</source>
        <translation>Hunyuan-Modell gestoppt</translation>
    </message>
    <message>
        <source>混元模型已启动</source>
        <translation>Hunyuan-Modell gestartet</translation>
    </message>
    <message>
        <source>混元模型未就绪</source>
        <translation>Hunyuan-Modell nicht bereit</translation>
    </message>
    <message>
        <source>混元模型未运行</source>
        <translation>Hunyuan-Modell läuft nicht</translation>
    </message>
    <message>
        <source>混元模型运行中</source>
        <translation>Hunyuan-Modell läuft</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>版本与更新</source>
        <translation>Version und Aktualisierungen</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Sprache der Benutzeroberfläche</translation>
    </message>
    <message>
        <source>登录时启动应用</source>
        <translation>Bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>Zielsprache</translation>
    </message>
    <message>
        <source>目标语言已切换。</source>
        <translation>Zielsprache geändert.</translation>
    </message>
    <message>
        <source>离线桌面翻译。</source>
        <translation>Offline-Übersetzung für den Desktop.</translation>
    </message>
    <message>
        <source>立即安装</source>
        <translation>Jetzt installieren</translation>
    </message>
    <message>
        <source>等待系统批准，请在登录项中允许此应用。</source>
        <translation>Warten auf Freigabe durch das System. Erlauben Sie diese Anwendung in den Autostart-Einträgen.</translation>
    </message>
    <message>
        <source>等待译文</source>
        <translation>Warten auf die Übersetzung</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>Chinesisch (vereinfacht)</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Chinesisch (traditionell)</translation>
    </message>
    <message>
        <source>结果可能改变了原意，已拦截。请重试。</source>
        <translation>Das Ergebnis hätte möglicherweise die Bedeutung verändert und wurde blockiert. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>缅甸语</source>
        <translation>Birmanisch</translation>
    </message>
    <message>
        <source>编码失败：</source>
        <translation>Codierung fehlgeschlagen: </translation>
    </message>
    <message>
        <source>编码失败：%@</source>
        <translation>Codierung fehlgeschlagen: %@</translation>
    </message>
    <message>
        <source>缺少文字识别的语言数据。请安装 Debian 软件包 %@。</source>
        <translation>Die Texterkennungsdaten für diese Sprache fehlen. Installieren Sie das Debian-Paket %@.</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>翻译完成。</source>
        <translation>Übersetzung abgeschlossen.</translation>
    </message>
    <message>
        <source>翻译屏幕区域…</source>
        <translation>Bildschirmbereich übersetzen…</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>Übersetzungsmodul</translation>
    </message>
    <message>
        <source>翻译窗口保持置顶</source>
        <translation>Übersetzungsfenster im Vordergrund halten</translation>
    </message>
    <message>
        <source>翻译设置已更改，请按当前设置重新翻译。</source>
        <translation>Die Übersetzungseinstellungen wurden geändert. Übersetzen Sie erneut mit den aktuellen Einstellungen.</translation>
    </message>
    <message>
        <source>翻译选中文字</source>
        <translation>Ausgewählten Text übersetzen</translation>
    </message>
    <message>
        <source>翻译选区</source>
        <translation>Auswahl übersetzen</translation>
    </message>
    <message>
        <source>自动下载并安装更新</source>
        <translation>Aktualisierungen automatisch herunterladen und installieren</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>Automatisch nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>Automatisch erkennen</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>Automatische Erkennung</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>苹果内置翻译</source>
        <translation>Offline-Übersetzung des Systems (Apertium)</translation>
    </message>
    <message>
        <source>苹果内置翻译 · 首次使用可能需要下载语言资源</source>
        <translation>Offline-Übersetzung des Systems (Apertium) · Sprachpaare werden als Systempakete installiert</translation>
    </message>
    <message>
        <source>苹果的语言选项来自本机系统；首次使用可能需要下载语言资源。混元的语言质量需按实际文本检查。</source>
        <translation>Die Sprachen des Systemmoduls sind die auf diesem Computer installierten Apertium-Sprachpaare. Prüfen Sie die Qualität von Hunyuan anhand Ihrer eigenen Texte.</translation>
    </message>
    <message>
        <source>苹果翻译不支持此语言组合，或原文与目标语言相同。请调整语言设置。</source>
        <translation>Die Systemübersetzung (Apertium) unterstützt dieses Sprachpaar nicht, oder Ausgangs- und Zielsprache sind identisch. Passen Sie die Spracheinstellungen an.</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Filipino</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>识别已取消。</source>
        <translation>Erkennung abgebrochen.</translation>
    </message>
    <message>
        <source>识别结果可能有误，请核对原文后点击翻译。</source>
        <translation>Der erkannte Text kann Fehler enthalten. Prüfen Sie ihn und klicken Sie dann auf „Übersetzen“.</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>译为</source>
        <translation>Übersetzen in</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>译文将显示在这里</source>
        <translation>Die Übersetzung erscheint hier</translation>
    </message>
    <message>
        <source>请先下载 Hy-MT2 Q4 模型，再开始翻译。</source>
        <translation>Laden Sie zuerst das Hy-MT2-Q4-Modell herunter und beginnen Sie dann mit dem Übersetzen.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>Wählen Sie in der Anwendung Text aus und klicken Sie dann auf das Tolvi-Symbol im Infobereich der Kontrollleiste.</translation>
    </message>
    <message>
        <source>请输入非空原文。</source>
        <translation>Bitte geben Sie einen Ausgangstext ein.</translation>
    </message>
    <message>
        <source>请输入非空文本，并至少运行一次。</source>
        <translation>Geben Sie Text ein und führen Sie mindestens einen Durchlauf aus.</translation>
    </message>
    <message>
        <source>读取已取消。</source>
        <translation>Lesen abgebrochen.</translation>
    </message>
    <message>
        <source>读取期间来源应用或剪贴板发生变化，已停止读取。请回到原应用重新选中文字。</source>
        <translation>Die Quellanwendung oder die Zwischenablage hat sich während des Lesens geändert, daher wurde das Lesen beendet. Wechseln Sie zurück zur Anwendung und wählen Sie den Text erneut aus.</translation>
    </message>
    <message>
        <source>读取选区后自动翻译</source>
        <translation>Nach dem Lesen der Auswahl automatisch übersetzen</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Systemvorgabe</translation>
    </message>
    <message>
        <source>跳过此版本</source>
        <translation>Diese Version überspringen</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Barrierefreiheit</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>运行失败：</source>
        <translation>Ausführung fehlgeschlagen: </translation>
    </message>
    <message>
        <source>运行失败：%@</source>
        <translation>Ausführung fehlgeschlagen: %@</translation>
    </message>
    <message>
        <source>退出 Tolvi</source>
        <translation>Tolvi beenden</translation>
    </message>
    <message>
        <source>选中的原文</source>
        <translation>Ausgewählter Text</translation>
    </message>
    <message>
        <source>选区已读取，点击翻译开始。</source>
        <translation>Auswahl gelesen. Klicken Sie auf „Übersetzen“, um zu beginnen.</translation>
    </message>
    <message>
        <source>选区翻译</source>
        <translation>Auswahlübersetzung</translation>
    </message>
    <message>
        <source>选区翻译快捷键</source>
        <translation>Tastenkürzel für die Auswahlübersetzung</translation>
    </message>
    <message>
        <source>重新启动 Tolvi 后即可使用新版本。</source>
        <translation>Starten Sie Tolvi neu, um die neue Version zu verwenden.</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>重新检测权限</source>
        <translation>Berechtigung erneut prüfen</translation>
    </message>
    <message>
        <source>重新读取选区</source>
        <translation>Auswahl erneut lesen</translation>
    </message>
    <message>
        <source>重新选择屏幕区域</source>
        <translation>Anderen Bereich wählen</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>需要辅助功能权限。请点“打开辅助功能设置”，在系统设置中启用 Tolvi，然后回原应用重新选中文字。</source>
        <translation>Zugriff über die Barrierefreiheit ist erforderlich. Klicken Sie auf „Einstellungen für Barrierefreiheit öffnen“, aktivieren Sie Hilfstechnologien für Tolvi, wechseln Sie dann zurück zur Anwendung und wählen Sie den Text erneut aus.</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>首次使用需要下载。完成后可离线翻译，测试时模型运行内存约 2.5 GB，实际用量可能变化。</source>
        <translation>Bei der ersten Verwendung ist ein Download erforderlich. Danach können Sie offline übersetzen. In Tests belegte das Modell etwa 2,5 GB Arbeitsspeicher; der tatsächliche Bedarf kann abweichen.</translation>
    </message>
    <message>
        <source>马拉地语</source>
        <translation>Marathi</translation>
    </message>
    <message>
        <source>马来语</source>
        <translation>Malaiisch</translation>
    </message>
    <message>
        <source>高棉语</source>
        <translation>Khmer</translation>
    </message>
    <message>
        <source>默认关闭。开启后，仅发送崩溃类型、App 与 macOS 版本、芯片架构及应用代码堆栈位置。</source>
        <translation>Standardmäßig ausgeschaltet. Wenn eingeschaltet, werden nur die Art des Absturzes, die Versionen der Anwendung und von Linux, die Prozessorarchitektur und die Positionen im Aufrufstapel des Anwendungscodes gesendet.</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>Standard-Übersetzungsmodul</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再按 %@。</source>
        <translation>Wählen Sie in der Anwendung Text aus und drücken Sie dann %@.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再从主窗口的“翻译”菜单选择“翻译选中文字”。</source>
        <translation>Wählen Sie in der Anwendung Text aus und wählen Sie dann im Hauptfenster im Menü „Übersetzen“ den Eintrag „Ausgewählten Text übersetzen“.</translation>
    </message>
    <message>
        <source>另一个 Tolvi 正在下载这个模型。</source>
        <translation>Eine andere Tolvi-Instanz lädt dieses Modell bereits herunter.</translation>
    </message>
    <message>
        <source>下载中断：连接长时间没有收到数据。已下载的部分已保留，可继续下载。</source>
        <translation>Download unterbrochen: Über die Verbindung kamen lange keine Daten. Der bereits geladene Teil wurde behalten; Sie können fortsetzen.</translation>
    </message>
    <message>
        <source>下载中断。已下载的部分已保留，可继续下载。</source>
        <translation>Download unterbrochen. Der bereits geladene Teil wurde behalten; Sie können fortsetzen.</translation>
    </message>
    <message>
        <source>下载已暂停，已下载的部分已保留，可继续下载。</source>
        <translation>Download angehalten. Der bereits geladene Teil wurde behalten; Sie können fortsetzen.</translation>
    </message>
    <message>
        <source>继续下载（已下载 %@）</source>
        <translation>Download fortsetzen (%@ geladen)</translation>
    </message>
    <message>
        <source>删除已下载的部分</source>
        <translation>Geladenen Teil löschen</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余不到 1 分钟</source>
        <translation>%@/s · weniger als 1 Minute übrig</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余约 %lld 分钟</source>
        <translation>%@/s · noch etwa %lld Min.</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：请先下载或导入 Hy-MT2 Q4 模型。</source>
        <translation>Zum Umformulieren wird ein lokales Modell benötigt, das hier laufen kann: Laden Sie zuerst das Hy-MT2-Q4-Modell herunter oder importieren Sie es.</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：此安装未附带本地运行时，也没有找到系统的 llama-server（%@）。</source>
        <translation>Zum Umformulieren wird ein lokales Modell benötigt, das hier laufen kann: Diese Installation enthält keine lokale Laufzeitumgebung, und der llama-server des Systems (%@) wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。</source>
        <translation>Strg+Alt+T wird bereits vom Desktop (oder einer anderen Anwendung) verwendet; viele Desktops öffnen damit ein Terminal. Wählen Sie stattdessen Strg+Alt+Leertaste.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。</source>
        <translation>Strg+Alt+Leertaste wird bereits vom Desktop (oder einer anderen Anwendung) verwendet. Wählen Sie stattdessen Strg+Alt+T.</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。下载 Hy-MT2 Q4 模型后，可用本地模型翻译：</source>
        <translation>Die Offline-Übersetzung des Systems (Apertium) unterstützt die gewählten Sprachen nicht. Laden Sie das Modell Hy-MT2 Q4 herunter, um sie mit dem lokalen Modell zu übersetzen:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。本地模型 Hy-MT2 Q4 可以翻译：</source>
        <translation>Die Offline-Übersetzung des Systems (Apertium) unterstützt die gewählten Sprachen nicht. Das lokale Modell Hy-MT2 Q4 kann sie übersetzen:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。请选择它支持的语言：</source>
        <translation>Die Offline-Übersetzung des Systems (Apertium) unterstützt die gewählten Sprachen nicht. Wählen Sie Sprachen, die es unterstützt:</translation>
    </message>
    <message>
        <source>改用本地模型翻译</source>
        <translation>Mit dem lokalen Modell übersetzen</translation>
    </message>
</context>
</TS>
