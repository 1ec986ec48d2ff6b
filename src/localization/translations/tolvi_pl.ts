<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Localizable</name>
    <message>
        <source> · 系统选区</source>
        <translation> · Zaznaczenie systemowe</translation>
    </message>
    <message>
        <source> · 自动复制选区（已更新剪贴板）</source>
        <translation> · Zaznaczenie skopiowane automatycznie (zaktualizowano schowek)</translation>
    </message>
    <message>
        <source>%.0f 毫秒</source>
        <translation>%.0f ms</translation>
    </message>
    <message>
        <source>%@ · 系统选区</source>
        <translation>%@ · Zaznaczenie systemowe</translation>
    </message>
    <message>
        <source>%@ · 自动复制选区（已更新剪贴板）</source>
        <translation>%@ · Zaznaczenie skopiowane automatycznie (zaktualizowano schowek)</translation>
    </message>
    <message>
        <source>%@（此安装未附带）</source>
        <translation>%@ (brak w tej instalacji)</translation>
    </message>
    <message>
        <source>%ld 秒</source>
        <translation>%ld s</translation>
    </message>
    <message>
        <source>%lld pt</source>
        <translation>%lld pkt</translation>
    </message>
    <message>
        <source>1. 打开系统设置的“辅助功能”页面。
2. 找到 Tolvi，打开右侧开关。
3. 若列表没有此应用，点击“＋”添加当前应用。</source>
        <translation>1. Otwórz sekcję „Ułatwienia dostępu” w ustawieniach środowiska graficznego.
2. Włącz technologie wspomagające, aby Tolvi mógł odczytywać zaznaczony tekst.
3. Jeśli Tolvi nadal nie może odczytać tekstu, wyloguj się i zaloguj ponownie.</translation>
    </message>
    <message>
        <source>Another Tolvi instance is using the local model. Quit it and retry.</source>
        <translation>Inna instancja Tolvi używa modelu lokalnego. Zamknij ją i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Cannot check the local model port.</source>
        <translation>Nie można sprawdzić portu modelu lokalnego.</translation>
    </message>
    <message>
        <source>Cannot generate local runtime credentials.</source>
        <translation>Nie można wygenerować danych uwierzytelniających lokalnego środowiska uruchomieniowego.</translation>
    </message>
    <message>
        <source>Cannot open the local runtime lock.</source>
        <translation>Nie można otworzyć blokady lokalnego środowiska uruchomieniowego.</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Swobodny</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formalny</translation>
    </message>
    <message>
        <source>JSON 已导出。</source>
        <translation>Wyeksportowano plik JSON.</translation>
    </message>
    <message>
        <source>Local Hy-MT2 is not ready. Open Settings and start the local model.</source>
        <translation>Lokalny model Hy-MT2 nie jest gotowy. Otwórz ustawienia i uruchom model lokalny.</translation>
    </message>
    <message>
        <source>Local model did not become ready within 120 seconds.</source>
        <translation>Model lokalny nie osiągnął gotowości w ciągu 120 sekund.</translation>
    </message>
    <message>
        <source>Local model did not stop. Quit Tolvi and try again.</source>
        <translation>Model lokalny nie zatrzymał się. Zakończ Tolvi i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Local model exited during startup. See hymt-server.log in Tolvi's data folder.</source>
        <translation>Model lokalny zakończył działanie podczas uruchamiania. Zobacz plik hymt-server.log w folderze danych Tolvi.</translation>
    </message>
    <message>
        <source>Packaged runtime signature verification failed. Please reinstall Tolvi.</source>
        <translation>Weryfikacja podpisu dołączonego środowiska uruchomieniowego nie powiodła się. Zainstaluj ponownie Tolvi.</translation>
    </message>
    <message>
        <source>Packaged runtime verification failed. Please reinstall Tolvi.</source>
        <translation>Weryfikacja dołączonego środowiska uruchomieniowego nie powiodła się. Zainstaluj ponownie Tolvi.</translation>
    </message>
    <message>
        <source>Proofreading</source>
        <translation>Korekta</translation>
    </message>
    <message>
        <source>Selected model is missing or failed checksum verification</source>
        <translation>Brak wybranego modelu lub weryfikacja jego sumy kontrolnej nie powiodła się</translation>
    </message>
    <message>
        <source>The light model comes only with a packaged local runtime, which this installation does not have. Choose the Q4 model.</source>
        <translation>Lekki model jest dostępny tylko z dołączonym lokalnym środowiskiem uruchomieniowym, którego ta instalacja nie zawiera. Wybierz model Q4.</translation>
    </message>
    <message>
        <source>The local model port is in use. Stop the other local model service and retry.</source>
        <translation>Port modelu lokalnego jest zajęty. Zatrzymaj inną usługę modelu lokalnego i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已下载并通过校验。</source>
        <translation>Pobrano i zweryfikowano Tolvi %@.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已可用，当前版本为 %@。</source>
        <translation>Dostępna jest wersja Tolvi %@; masz zainstalowaną wersję %@.</translation>
    </message>
    <message>
        <source>Tolvi %@ 是目前的最新版本。</source>
        <translation>Tolvi %@ to najnowsza dostępna wersja.</translation>
    </message>
    <message>
        <source>⌃⌥O</source>
        <translation>Ctrl+Alt+O</translation>
    </message>
    <message>
        <source>⌃⌥R</source>
        <translation>Ctrl+Alt+R</translation>
    </message>
    <message>
        <source>⌃⌥Space</source>
        <translation>Ctrl+Alt+Spacja</translation>
    </message>
    <message>
        <source>⌃⌥T</source>
        <translation>Ctrl+Alt+T</translation>
    </message>
    <message>
        <source>下载已取消，可重新下载。</source>
        <translation>Anulowano pobieranie. Możesz pobrać ponownie.</translation>
    </message>
    <message>
        <source>下载模型（1.13 GB）</source>
        <translation>Pobierz model (1,13 GB)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chiński</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Ukraiński</translation>
    </message>
    <message>
        <source>乌尔都语</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>Zamień języki</translation>
    </message>
    <message>
        <source>以后</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>以后提醒我</source>
        <translation>Przypomnij później</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Rosyjski</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>关于 Tolvi</source>
        <translation>O programie Tolvi</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>准备好后可断网验证。首次使用可能需要下载语言资源。</source>
        <translation>Gdy wszystko będzie gotowe, możesz sprawdzić działanie bez połączenia z siecią. Przy pierwszym użyciu może być konieczne pobranie zasobów językowych.</translation>
    </message>
    <message>
        <source>刷新列表</source>
        <translation>Odśwież listę</translation>
    </message>
    <message>
        <source>匿名崩溃报告（可选）</source>
        <translation>Anonimowe raporty o awariach (opcjonalne)</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>印尼语</source>
        <translation>Indonezyjski</translation>
    </message>
    <message>
        <source>原始权重（保留）</source>
        <translation>Oryginalne wagi (zachowane)</translation>
    </message>
    <message>
        <source>原应用</source>
        <translation>Aplikacja źródłowa</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>Tekst źródłowy</translation>
    </message>
    <message>
        <source>原文与译文字号</source>
        <translation>Rozmiar tekstu</translation>
    </message>
    <message>
        <source>原文语言</source>
        <translation>Język źródłowy</translation>
    </message>
    <message>
        <source>原文语言和目标语言相同，请选择不同的目标语言。</source>
        <translation>Język źródłowy i docelowy są takie same. Wybierz inny język docelowy.</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Dostępna jest nowa wersja Tolvi</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>Anuluj pobieranie</translation>
    </message>
    <message>
        <source>古吉拉特语</source>
        <translation>Gudżarati</translation>
    </message>
    <message>
        <source>可用，未使用</source>
        <translation>Dostępny, nieużywany</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Uruchom</translation>
    </message>
    <message>
        <source>图片 · 识别语言：%@</source>
        <translation>Obraz · Język rozpoznawania: %@</translation>
    </message>
    <message>
        <source>图片太大，无法识别。</source>
        <translation>Obraz jest zbyt duży, aby go rozpoznać.</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Turecki</translation>
    </message>
    <message>
        <source>在 Finder 中显示模型</source>
        <translation>Pokaż modele w menedżerze plików</translation>
    </message>
    <message>
        <source>在原应用选中文字后按快捷键，即可打开翻译窗口。</source>
        <translation>Zaznacz tekst w dowolnej aplikacji i naciśnij skrót klawiszowy, aby otworzyć okno tłumaczenia.</translation>
    </message>
    <message>
        <source>在浏览器中查看发布说明</source>
        <translation>Wyświetl informacje o wydaniu w przeglądarce</translation>
    </message>
    <message>
        <source>复制润色结果</source>
        <translation>Kopiuj tekst po parafrazie</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>Kopiuj tłumaczenie</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>好</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>孟加拉语</source>
        <translation>Bengalski</translation>
    </message>
    <message>
        <source>安装更新</source>
        <translation>Zainstaluj aktualizację</translation>
    </message>
    <message>
        <source>完成 %ld 条测量。导出 JSON 可查看每条原文和译文。</source>
        <translation>Ukończone pomiary: %ld. Wyeksportuj plik JSON, aby zobaczyć każdy tekst źródłowy i jego tłumaczenie.</translation>
    </message>
    <message>
        <source>实验性润色：使用 Hy-MT2，请检查原意。</source>
        <translation>Eksperymentalna parafraza za pomocą Hy-MT2. Sprawdź, czy sens tekstu się nie zmienił.</translation>
    </message>
    <message>
        <source>密码输入框中的内容不读取。</source>
        <translation>Tekst w polach haseł nigdy nie jest odczytywany.</translation>
    </message>
    <message>
        <source>导入模型…</source>
        <translation>Importuj model…</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>Eksportuj JSON</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>Eksport nie powiódł się: </translation>
    </message>
    <message>
        <source>导出失败：%@</source>
        <translation>Eksport nie powiódł się: %@</translation>
    </message>
    <message>
        <source>将 GGUF 模型拖到这里</source>
        <translation>Upuść tutaj modele GGUF</translation>
    </message>
    <message>
        <source>尚未授权</source>
        <translation>Nie przyznano</translation>
    </message>
    <message>
        <source>尚未检测</source>
        <translation>Nie sprawdzono</translation>
    </message>
    <message>
        <source>屏幕区域 · 识别语言：%@</source>
        <translation>Obszar ekranu · Język rozpoznawania: %@</translation>
    </message>
    <message>
        <source>屏幕区域翻译快捷键</source>
        <translation>Skrót tłumaczenia obszaru ekranu</translation>
    </message>
    <message>
        <source>已导入，尚未接入运行时</source>
        <translation>Zaimportowany, jeszcze nieużywany przez środowisko uruchomieniowe</translation>
    </message>
    <message>
        <source>已找到本地模型，启用时会校验。</source>
        <translation>Znaleziono model lokalny. Zostanie zweryfikowany przy uruchomieniu.</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>Przyznano</translation>
    </message>
    <message>
        <source>已是最新版本</source>
        <translation>Masz najnowszą wersję</translation>
    </message>
    <message>
        <source>希伯来语</source>
        <translation>Hebrajski</translation>
    </message>
    <message>
        <source>帮助与隐私</source>
        <translation>Pomoc i prywatność</translation>
    </message>
    <message>
        <source>应用更新渠道尚未配置；当前使用本机编译版本。</source>
        <translation>Nie skonfigurowano kanału aktualizacji; to wersja zbudowana lokalnie.</translation>
    </message>
    <message>
        <source>开启前此提示会一直保留；授权后自动检测。</source>
        <translation>To powiadomienie pozostanie widoczne, dopóki dostęp nie zostanie przyznany; dostęp jest automatycznie sprawdzany ponownie.</translation>
    </message>
    <message>
        <source>开启辅助功能，才能翻译其他应用的选中文字</source>
        <translation>Włącz ułatwienia dostępu, aby tłumaczyć tekst zaznaczony w innych aplikacjach</translation>
    </message>
    <message>
        <source>引擎返回了空译文，未生成成功报告。</source>
        <translation>Silnik zwrócił puste tłumaczenie. Nie utworzono raportu o powodzeniu.</translation>
    </message>
    <message>
        <source>当前使用</source>
        <translation>W użyciu</translation>
    </message>
    <message>
        <source>当前语言不可用</source>
        <translation>Bieżący język jest niedostępny</translation>
    </message>
    <message>
        <source>待发送报告超过 7 天后，会在应用下次处理报告时丢弃；关闭后取消发送并删除待发送报告，已送达的报告无法撤回。网络服务会处理 IP 地址，但不会将其存入报告或访问日志。</source>
        <translation>Oczekujące raporty starsze niż 7 dni są odrzucane przy następnym przetwarzaniu raportów przez aplikację. Wyłączenie tej opcji anuluje wysyłanie i usuwa oczekujące raporty; raportów już dostarczonych nie można wycofać. Usługa sieciowa przetwarza adresy IP, ale nie przechowuje ich w raportach ani w dziennikach dostępu.</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <source>快捷键可能被其他应用占用（%ld），请换一个。</source>
        <translation>Skrót może być zajęty przez inną aplikację (%ld). Wybierz inny.</translation>
    </message>
    <message>
        <source>快捷键监听不可用。</source>
        <translation>Skrót jest niedostępny.</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Włoski</translation>
    </message>
    <message>
        <source>打开辅助功能设置</source>
        <translation>Otwórz ustawienia ułatwień dostępu</translation>
    </message>
    <message>
        <source>报告发送已关闭，但无法删除本地待发送报告。请检查本机文件权限后重启应用重试。</source>
        <translation>Wysyłanie raportów jest wyłączone, ale nie udało się usunąć oczekujących raportów lokalnych. Sprawdź uprawnienia do plików, a następnie uruchom ponownie aplikację i spróbuj jeszcze raz.</translation>
    </message>
    <message>
        <source>报告绝不包含原文、译文、选中的文字、剪贴板内容、电子邮件地址、设备标识符、用户名或文件路径。</source>
        <translation>Raporty nigdy nie zawierają tekstu źródłowego, tłumaczeń, zaznaczonego tekstu, zawartości schowka, adresów e-mail, identyfikatorów urządzeń, nazw użytkowników ani ścieżek plików.</translation>
    </message>
    <message>
        <source>拖动鼠标框选要翻译的文字 · Enter 选择整个屏幕 · Esc 取消</source>
        <translation>Przeciągnij po tekście do przetłumaczenia · Enter: cały ekran · Esc: anuluj</translation>
    </message>
    <message>
        <source>按快捷键后拖动鼠标框选屏幕上的文字，即可识别并翻译，适用于图片和无法选中的文字。</source>
        <translation>Naciśnij skrót, a następnie przeciągnij myszą po tekście na ekranie, aby go rozpoznać i przetłumaczyć: do obrazów i tekstu, którego nie da się zaznaczyć.</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Czeski</translation>
    </message>
    <message>
        <source>操作与启动</source>
        <translation>Działanie i uruchamianie</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>Operacja nie powiodła się</translation>
    </message>
    <message>
        <source>文字已识别，点击翻译开始。</source>
        <translation>Rozpoznano tekst. Kliknij „Przetłumacz”, aby rozpocząć.</translation>
    </message>
    <message>
        <source>文字识别引擎无法加载语言数据。请重新安装 tesseract-ocr 的语言数据软件包。</source>
        <translation>Mechanizm rozpoznawania tekstu nie mógł wczytać danych językowych. Zainstaluj ponownie pakiety danych językowych tesseract-ocr.</translation>
    </message>
    <message>
        <source>文字识别超时。请选择较小的区域后再试。</source>
        <translation>Rozpoznawanie tekstu trwało zbyt długo. Wybierz mniejszy obszar i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>Nie udało się przechwycić ekranu.</translation>
    </message>
    <message>
        <source>无法更改登录启动：</source>
        <translation>Nie można zmienić uruchamiania po zalogowaniu: </translation>
    </message>
    <message>
        <source>无法更改登录启动：%@</source>
        <translation>Nie można zmienić uruchamiania po zalogowaniu: %@</translation>
    </message>
    <message>
        <source>无法保存设置：</source>
        <translation>Nie można zapisać ustawień: </translation>
    </message>
    <message>
        <source>无法保存设置：%@</source>
        <translation>Nie można zapisać ustawień: %@</translation>
    </message>
    <message>
        <source>无法监听快捷键（%ld）。</source>
        <translation>Nie można nasłuchiwać skrótu klawiszowego (%ld).</translation>
    </message>
    <message>
        <source>无法读取这张图片。</source>
        <translation>Nie można odczytać tego obrazu.</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Japoński</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>Pokaż okno główne</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Aktualizacja nie powiodła się</translation>
    </message>
    <message>
        <source>更新已交给系统的软件安装程序。</source>
        <translation>Aktualizację przekazano do instalatora oprogramowania środowiska graficznego.</translation>
    </message>
    <message>
        <source>更新已准备好安装</source>
        <translation>Gotowe do instalacji</translation>
    </message>
    <message>
        <source>更新已安装</source>
        <translation>Zainstalowano aktualizację</translation>
    </message>
    <message>
        <source>本地存在同名模型，请移走后重试下载。</source>
        <translation>Model o tej samej nazwie już istnieje. Przenieś go w inne miejsce i pobierz ponownie.</translation>
    </message>
    <message>
        <source>本地模型</source>
        <translation>Modele lokalne</translation>
    </message>
    <message>
        <source>本机推理服务返回 HTTP %ld，未生成成功报告。</source>
        <translation>Lokalna usługa wnioskowania zwróciła kod HTTP %ld. Nie utworzono raportu o powodzeniu.</translation>
    </message>
    <message>
        <source>本机服务的模型与 所选 Hy-MT2 模型不符，已停止翻译。</source>
        <translation>Usługa lokalna uruchamia inny model niż wybrany model Hy-MT2. Zatrzymano tłumaczenie.</translation>
    </message>
    <message>
        <source>本机离线识别，图像不会离开这台电脑</source>
        <translation>Rozpoznawanie offline: obraz nigdy nie opuszcza tego komputera</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Uprawnienia</translation>
    </message>
    <message>
        <source>查看模型文件</source>
        <translation>Pokaż pliki modelu</translation>
    </message>
    <message>
        <source>校验失败：请将这个模型文件移出模型文件夹，刷新后重新下载。</source>
        <translation>Weryfikacja nie powiodła się: przenieś ten plik modelu poza folder modeli, odśwież listę i pobierz model ponownie.</translation>
    </message>
    <message>
        <source>桌面已绑定：%@</source>
        <translation>Przypisany przez środowisko graficzne: %@</translation>
    </message>
    <message>
        <source>桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。</source>
        <translation>Środowisko graficzne odmówiło zrzutu ekranu. Zezwól aplikacji Tolvi na robienie zrzutów ekranu w ustawieniach prywatności środowiska graficznego i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>桌面未绑定快捷键。请重新选择快捷键，或在桌面的键盘设置中设置。</source>
        <translation>Środowisko graficzne nie przypisało skrótu. Wybierz go ponownie lub przypisz go w ustawieniach klawiatury środowiska graficznego.</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>Sprawdź aktualizacje…</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>模型下载失败，请检查网络后重试。</source>
        <translation>Nie udało się pobrać modelu. Sprawdź połączenie sieciowe i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>模型已下载，可开始翻译。</source>
        <translation>Model został pobrany. Możesz rozpocząć tłumaczenie.</translation>
    </message>
    <message>
        <source>模型文件大小不正确，请重新下载。</source>
        <translation>Plik modelu ma nieprawidłowy rozmiar. Pobierz go ponownie.</translation>
    </message>
    <message>
        <source>模型文件约 %@；运行内存另计。登录启动应用不会自动启动模型服务。</source>
        <translation>Plik modelu ma około %@; do tego dochodzi pamięć potrzebna do jego działania. Uruchamianie aplikacji po zalogowaniu nie uruchamia usługi modelu.</translation>
    </message>
    <message>
        <source>模型更新需验证新权重和推理运行时的兼容性，当前固定使用已验证的 %@ 版本。</source>
        <translation>Aktualizacje modelu wymagają sprawdzenia zgodności nowych wag ze środowiskiem uruchomieniowym wnioskowania; obecnie używana jest zweryfikowana wersja %@.</translation>
    </message>
    <message>
        <source>模型未正常结束输出，可能达到长度限制；未记录为成功翻译。</source>
        <translation>Model nie zakończył generowania w normalny sposób, być może z powodu limitu długości. Nie zapisano jako udanego tłumaczenia.</translation>
    </message>
    <message>
        <source>模型校验失败，请重新下载。</source>
        <translation>Weryfikacja modelu nie powiodła się. Pobierz go ponownie.</translation>
    </message>
    <message>
        <source>模型返回了空译文，未记录为成功翻译。</source>
        <translation>Model zwrócił puste tłumaczenie. Nie zapisano jako udanego tłumaczenia.</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>Pobieranie aktualizacji…</translation>
    </message>
    <message>
        <source>正在下载模型…</source>
        <translation>Pobieranie modelu…</translation>
    </message>
    <message>
        <source>正在从原应用获取文字</source>
        <translation>Pobieranie tekstu z aplikacji źródłowej</translation>
    </message>
    <message>
        <source>正在准备翻译引擎</source>
        <translation>Przygotowywanie silnika tłumaczenia</translation>
    </message>
    <message>
        <source>正在准备语言资源并运行…</source>
        <translation>Przygotowywanie zasobów językowych i uruchamianie…</translation>
    </message>
    <message>
        <source>正在安装更新…</source>
        <translation>Instalowanie aktualizacji…</translation>
    </message>
    <message>
        <source>正在校验更新…</source>
        <translation>Weryfikowanie aktualizacji…</translation>
    </message>
    <message>
        <source>正在校验模型…</source>
        <translation>Weryfikowanie modelu…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>Sprawdzanie dostępności aktualizacji…</translation>
    </message>
    <message>
        <source>正在检查本机模型并翻译…</source>
        <translation>Sprawdzanie modelu lokalnego i tłumaczenie…</translation>
    </message>
    <message>
        <source>正在润色原文</source>
        <translation>Parafrazowanie tekstu źródłowego</translation>
    </message>
    <message>
        <source>正在生成译文</source>
        <translation>Generowanie tłumaczenia</translation>
    </message>
    <message>
        <source>正在获取选中文字…</source>
        <translation>Pobieranie zaznaczonego tekstu…</translation>
    </message>
    <message>
        <source>正在识别文字</source>
        <translation>Rozpoznawanie tekstu</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>Rozpoznawanie tekstu…</translation>
    </message>
    <message>
        <source>正在读取原应用的选中文字…</source>
        <translation>Odczytywanie tekstu zaznaczonego w aplikacji źródłowej…</translation>
    </message>
    <message>
        <source>正在读取选中文字…</source>
        <translation>Odczytywanie zaznaczonego tekstu…</translation>
    </message>
    <message>
        <source>正在读取选区</source>
        <translation>Odczytywanie zaznaczenia</translation>
    </message>
    <message>
        <source>此安装未附带 1.25-bit 轻量模型，只能使用 Q4 模型：下载或导入后，由系统的 llama-server（%@）运行。</source>
        <translation>Ta instalacja nie zawiera lekkiego modelu 1,25-bitowego, więc można uruchomić tylko model Q4: po jego pobraniu lub zaimportowaniu uruchamia go systemowy llama-server (%@).</translation>
    </message>
    <message>
        <source>此应用尚未开放所选的 Hy-MT2 目标语言。</source>
        <translation>Ta aplikacja nie obsługuje jeszcze wybranego języka docelowego Hy-MT2.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译屏幕区域”操作或命令 tolvi --translate-region 设置快捷键。</source>
        <translation>To środowisko graficzne nie udostępnia aplikacjom globalnych skrótów klawiszowych. W ustawieniach klawiatury środowiska graficznego przypisz skrót do czynności „Przetłumacz obszar ekranu” lub do polecenia tolvi --translate-region.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。</source>
        <translation>To środowisko graficzne nie udostępnia aplikacjom globalnych skrótów klawiszowych. W ustawieniach klawiatury środowiska graficznego przypisz skrót do czynności „Przetłumacz zaznaczony tekst” lub do polecenia tolvi --translate-selection.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供屏幕截图，无法翻译屏幕区域。</source>
        <translation>To środowisko graficzne nie pozwala aplikacjom robić zrzutów ekranu, więc nie można przetłumaczyć obszaru ekranu.</translation>
    </message>
    <message>
        <source>没有可读取的来源应用。请回到原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>Brak aplikacji źródłowej, z której można odczytać tekst. Wróć do aplikacji, zaznacz tekst, a następnie kliknij ikonę Tolvi w zasobniku systemowym na panelu.</translation>
    </message>
    <message>
        <source>没有识别出文字。</source>
        <translation>Nie rozpoznano tekstu.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。此桌面不允许自动复制：请在支持辅助功能的应用中选中文字，或复制文字后在主窗口中翻译。</source>
        <translation>Nie odczytano zaznaczonego tekstu. To środowisko graficzne nie pozwala na automatyczne kopiowanie: zaznacz tekst w aplikacji obsługującej ułatwienia dostępu albo skopiuj go i przetłumacz w oknie głównym.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。</source>
        <translation>Nie odczytano zaznaczonego tekstu. Aplikacja może nie udostępniać zaznaczenia lub nie reagować na automatyczne kopiowanie. Zaznacz tekst ponownie i spróbuj jeszcze raz.</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Perski</translation>
    </message>
    <message>
        <source>泰卢固语</source>
        <translation>Telugu</translation>
    </message>
    <message>
        <source>泰米尔语</source>
        <translation>Tamilski</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Tajski</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>润色目前支持中文和英文，请输入完整句子。</source>
        <translation>Parafraza obsługuje obecnie tylko język chiński i angielski. Wpisuj pełne zdania.</translation>
    </message>
    <message>
        <source>润色结果</source>
        <translation>Tekst po parafrazie</translation>
    </message>
    <message>
        <source>润色风格</source>
        <translation>Styl parafrazy</translation>
    </message>
    <message>
        <source>润色（实验性）</source>
        <translation>Parafraza (eksperymentalna)</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>混元 Hy-MT2 · 本机模型</source>
        <translation>Hunyuan Hy-MT2 · model lokalny</translation>
    </message>
    <message>
        <source>混元模型</source>
        <translation>Model Hunyuan</translation>
    </message>
    <message>
        <source>混元模型已停止</source>
        <translation>Zatrzymano model Hunyuan</translation>
    </message>
    <message>
        <source>混元模型已启动</source>
        <translation>Uruchomiono model Hunyuan</translation>
    </message>
    <message>
        <source>混元模型未就绪</source>
        <translation>Model Hunyuan nie jest gotowy</translation>
    </message>
    <message>
        <source>混元模型未运行</source>
        <translation>Model Hunyuan nie jest uruchomiony</translation>
    </message>
    <message>
        <source>混元模型运行中</source>
        <translation>Model Hunyuan działa</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>版本与更新</source>
        <translation>Wersja i aktualizacje</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Język interfejsu</translation>
    </message>
    <message>
        <source>登录时启动应用</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>Język docelowy</translation>
    </message>
    <message>
        <source>目标语言已切换。</source>
        <translation>Zmieniono język docelowy.</translation>
    </message>
    <message>
        <source>离线桌面翻译。</source>
        <translation>Tłumaczenie offline na komputerze.</translation>
    </message>
    <message>
        <source>立即安装</source>
        <translation>Zainstaluj teraz</translation>
    </message>
    <message>
        <source>等待系统批准，请在登录项中允许此应用。</source>
        <translation>Oczekiwanie na zgodę systemu. Zezwól tej aplikacji na automatyczne uruchamianie po zalogowaniu.</translation>
    </message>
    <message>
        <source>等待译文</source>
        <translation>Oczekiwanie na tłumaczenie</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>Chiński (uproszczony)</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Chiński (tradycyjny)</translation>
    </message>
    <message>
        <source>结果可能改变了原意，已拦截。请重试。</source>
        <translation>Wynik mógł zmienić znaczenie tekstu i został zablokowany. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>缅甸语</source>
        <translation>Birmański</translation>
    </message>
    <message>
        <source>编码失败：</source>
        <translation>Kodowanie nie powiodło się: </translation>
    </message>
    <message>
        <source>编码失败：%@</source>
        <translation>Kodowanie nie powiodło się: %@</translation>
    </message>
    <message>
        <source>缺少文字识别的语言数据。请安装 Debian 软件包 %@。</source>
        <translation>Brak danych rozpoznawania tekstu dla tego języka. Zainstaluj pakiet Debiana %@.</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Przetłumacz</translation>
    </message>
    <message>
        <source>翻译完成。</source>
        <translation>Tłumaczenie ukończone.</translation>
    </message>
    <message>
        <source>翻译屏幕区域…</source>
        <translation>Przetłumacz obszar ekranu…</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>Silnik tłumaczenia</translation>
    </message>
    <message>
        <source>翻译窗口保持置顶</source>
        <translation>Okno tłumaczenia zawsze na wierzchu</translation>
    </message>
    <message>
        <source>翻译设置已更改，请按当前设置重新翻译。</source>
        <translation>Zmieniono ustawienia tłumaczenia. Przetłumacz ponownie z bieżącymi ustawieniami.</translation>
    </message>
    <message>
        <source>翻译选中文字</source>
        <translation>Przetłumacz zaznaczony tekst</translation>
    </message>
    <message>
        <source>翻译选区</source>
        <translation>Przetłumacz zaznaczenie</translation>
    </message>
    <message>
        <source>自动下载并安装更新</source>
        <translation>Automatycznie pobieraj i instaluj aktualizacje</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>Automatycznie sprawdzaj dostępność aktualizacji</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>Wykryj automatycznie</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>Autowykrywanie</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>苹果内置翻译</source>
        <translation>Systemowe tłumaczenie offline (Apertium)</translation>
    </message>
    <message>
        <source>苹果内置翻译 · 首次使用可能需要下载语言资源</source>
        <translation>Systemowe tłumaczenie offline (Apertium) · pary językowe są instalowane jako pakiety systemowe</translation>
    </message>
    <message>
        <source>苹果的语言选项来自本机系统；首次使用可能需要下载语言资源。混元的语言质量需按实际文本检查。</source>
        <translation>Języki silnika systemowego to pary językowe Apertium zainstalowane na tym komputerze. Sprawdź jakość Hunyuan na własnych tekstach.</translation>
    </message>
    <message>
        <source>苹果翻译不支持此语言组合，或原文与目标语言相同。请调整语言设置。</source>
        <translation>Tłumaczenie systemowe (Apertium) nie obsługuje tej pary językowej lub język źródłowy i docelowy są takie same. Zmień ustawienia języków.</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Niderlandzki</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Filipiński</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Portugalski</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Hiszpański</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>识别已取消。</source>
        <translation>Anulowano rozpoznawanie.</translation>
    </message>
    <message>
        <source>识别结果可能有误，请核对原文后点击翻译。</source>
        <translation>Rozpoznany tekst może zawierać błędy. Sprawdź go, a następnie kliknij „Przetłumacz”.</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Diagnostyka</translation>
    </message>
    <message>
        <source>译为</source>
        <translation>Przetłumacz na</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Tłumaczenie</translation>
    </message>
    <message>
        <source>译文将显示在这里</source>
        <translation>Tutaj pojawi się tłumaczenie</translation>
    </message>
    <message>
        <source>请先下载 Hy-MT2 Q4 模型，再开始翻译。</source>
        <translation>Najpierw pobierz model Hy-MT2 Q4, a potem rozpocznij tłumaczenie.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>Zaznacz tekst w aplikacji, a następnie kliknij ikonę Tolvi w zasobniku systemowym na panelu.</translation>
    </message>
    <message>
        <source>请输入非空原文。</source>
        <translation>Wpisz tekst źródłowy.</translation>
    </message>
    <message>
        <source>请输入非空文本，并至少运行一次。</source>
        <translation>Wpisz tekst i wykonaj co najmniej jedno uruchomienie.</translation>
    </message>
    <message>
        <source>读取已取消。</source>
        <translation>Anulowano odczytywanie.</translation>
    </message>
    <message>
        <source>读取期间来源应用或剪贴板发生变化，已停止读取。请回到原应用重新选中文字。</source>
        <translation>Podczas odczytywania zmieniła się aplikacja źródłowa lub zawartość schowka, więc odczytywanie zostało przerwane. Wróć do aplikacji i ponownie zaznacz tekst.</translation>
    </message>
    <message>
        <source>读取选区后自动翻译</source>
        <translation>Automatycznie tłumacz po odczytaniu zaznaczenia</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Wietnamski</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Systemowy</translation>
    </message>
    <message>
        <source>跳过此版本</source>
        <translation>Pomiń tę wersję</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Aktualizacja oprogramowania</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Ułatwienia dostępu</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Dane wejściowe</translation>
    </message>
    <message>
        <source>运行失败：</source>
        <translation>Uruchomienie nie powiodło się: </translation>
    </message>
    <message>
        <source>运行失败：%@</source>
        <translation>Uruchomienie nie powiodło się: %@</translation>
    </message>
    <message>
        <source>退出 Tolvi</source>
        <translation>Zakończ Tolvi</translation>
    </message>
    <message>
        <source>选中的原文</source>
        <translation>Zaznaczony tekst</translation>
    </message>
    <message>
        <source>选区已读取，点击翻译开始。</source>
        <translation>Odczytano zaznaczenie. Kliknij „Przetłumacz”, aby rozpocząć.</translation>
    </message>
    <message>
        <source>选区翻译</source>
        <translation>Tłumaczenie zaznaczenia</translation>
    </message>
    <message>
        <source>选区翻译快捷键</source>
        <translation>Skrót tłumaczenia zaznaczenia</translation>
    </message>
    <message>
        <source>重新启动 Tolvi 后即可使用新版本。</source>
        <translation>Uruchom ponownie Tolvi, aby używać nowej wersji.</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>Sprawdź ponownie</translation>
    </message>
    <message>
        <source>重新检测权限</source>
        <translation>Sprawdź uprawnienie ponownie</translation>
    </message>
    <message>
        <source>重新读取选区</source>
        <translation>Odczytaj zaznaczenie ponownie</translation>
    </message>
    <message>
        <source>重新选择屏幕区域</source>
        <translation>Wybierz inny obszar</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Arabski</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message>
        <source>需要辅助功能权限。请点“打开辅助功能设置”，在系统设置中启用 Tolvi，然后回原应用重新选中文字。</source>
        <translation>Wymagane jest włączenie ułatwień dostępu. Kliknij „Otwórz ustawienia ułatwień dostępu”, włącz technologie wspomagające dla Tolvi, a następnie wróć do aplikacji i ponownie zaznacz tekst.</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Koreański</translation>
    </message>
    <message>
        <source>首次使用需要下载。完成后可离线翻译，测试时模型运行内存约 2.5 GB，实际用量可能变化。</source>
        <translation>Przy pierwszym użyciu konieczne jest pobranie. Potem możesz tłumaczyć offline. W testach model zużywał około 2,5 GB pamięci; rzeczywiste zużycie może się różnić.</translation>
    </message>
    <message>
        <source>马拉地语</source>
        <translation>Marathi</translation>
    </message>
    <message>
        <source>马来语</source>
        <translation>Malajski</translation>
    </message>
    <message>
        <source>高棉语</source>
        <translation>Khmerski</translation>
    </message>
    <message>
        <source>默认关闭。开启后，仅发送崩溃类型、App 与 macOS 版本、芯片架构及应用代码堆栈位置。</source>
        <translation>Domyślnie wyłączone. Po włączeniu wysyłane są tylko typ awarii, wersje aplikacji i systemu Linux, architektura procesora oraz miejsca w stosie wywołań kodu aplikacji.</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>Domyślny silnik</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再按 %@。</source>
        <translation>Zaznacz tekst w aplikacji, a następnie naciśnij %@.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再从主窗口的“翻译”菜单选择“翻译选中文字”。</source>
        <translation>Zaznacz tekst w aplikacji, a następnie wybierz „Przetłumacz zaznaczony tekst” z menu „Przetłumacz” w oknie głównym.</translation>
    </message>
    <message>
        <source>另一个 Tolvi 正在下载这个模型。</source>
        <translation>Ten model pobiera już inna uruchomiona kopia Tolvi.</translation>
    </message>
    <message>
        <source>下载中断：连接长时间没有收到数据。已下载的部分已保留，可继续下载。</source>
        <translation>Pobieranie przerwane: przez długi czas nie nadeszły żadne dane. Pobrana część została zachowana; możesz kontynuować.</translation>
    </message>
    <message>
        <source>下载中断。已下载的部分已保留，可继续下载。</source>
        <translation>Pobieranie przerwane. Pobrana część została zachowana; możesz kontynuować.</translation>
    </message>
    <message>
        <source>下载已暂停，已下载的部分已保留，可继续下载。</source>
        <translation>Pobieranie wstrzymane. Pobrana część została zachowana; możesz kontynuować.</translation>
    </message>
    <message>
        <source>继续下载（已下载 %@）</source>
        <translation>Wznów pobieranie (pobrano %@)</translation>
    </message>
    <message>
        <source>删除已下载的部分</source>
        <translation>Usuń pobraną część</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余不到 1 分钟</source>
        <translation>%@/s · zostało mniej niż 1 minuta</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余约 %lld 分钟</source>
        <translation>%@/s · zostało około %lld min</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：请先下载或导入 Hy-MT2 Q4 模型。</source>
        <translation>Parafraza wymaga lokalnego modelu, który można tu uruchomić: najpierw pobierz lub zaimportuj model Hy-MT2 Q4.</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：此安装未附带本地运行时，也没有找到系统的 llama-server（%@）。</source>
        <translation>Parafraza wymaga lokalnego modelu, który można tu uruchomić: ta instalacja nie ma lokalnego środowiska uruchomieniowego, a systemowego llama-server (%@) nie znaleziono.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。</source>
        <translation>Skrót Ctrl+Alt+T jest już używany przez pulpit (lub inną aplikację); wiele pulpitów otwiera nim terminal. Wybierz zamiast niego Ctrl+Alt+Spacja.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。</source>
        <translation>Skrót Ctrl+Alt+Spacja jest już używany przez pulpit (lub inną aplikację). Wybierz zamiast niego Ctrl+Alt+T.</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。下载 Hy-MT2 Q4 模型后，可用本地模型翻译：</source>
        <translation>Systemowe tłumaczenie offline (Apertium) nie obsługuje wybranych języków. Pobierz model Hy-MT2 Q4, aby tłumaczyć je modelem lokalnym:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。本地模型 Hy-MT2 Q4 可以翻译：</source>
        <translation>Systemowe tłumaczenie offline (Apertium) nie obsługuje wybranych języków. Model lokalny Hy-MT2 Q4 potrafi je przetłumaczyć:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。请选择它支持的语言：</source>
        <translation>Systemowe tłumaczenie offline (Apertium) nie obsługuje wybranych języków. Wybierz języki, które obsługuje:</translation>
    </message>
    <message>
        <source>改用本地模型翻译</source>
        <translation>Tłumacz modelem lokalnym</translation>
    </message>
</context>
</TS>
