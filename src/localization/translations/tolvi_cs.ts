<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Localizable</name>
    <message>
        <source> · 系统选区</source>
        <translation> · Systémový výběr</translation>
    </message>
    <message>
        <source> · 自动复制选区（已更新剪贴板）</source>
        <translation> · Výběr automaticky zkopírován (schránka aktualizována)</translation>
    </message>
    <message>
        <source>%.0f 毫秒</source>
        <translation>%.0f ms</translation>
    </message>
    <message>
        <source>%@ · 系统选区</source>
        <translation>%@ · Systémový výběr</translation>
    </message>
    <message>
        <source>%@ · 自动复制选区（已更新剪贴板）</source>
        <translation>%@ · Výběr automaticky zkopírován (schránka aktualizována)</translation>
    </message>
    <message>
        <source>%@（此安装未附带）</source>
        <translation>%@ (není součástí této instalace)</translation>
    </message>
    <message>
        <source>%ld 秒</source>
        <translation>%ld s</translation>
    </message>
    <message>
        <source>%lld pt</source>
        <translation>%lld b.</translation>
    </message>
    <message>
        <source>1. 打开系统设置的“辅助功能”页面。
2. 找到 Tolvi，打开右侧开关。
3. 若列表没有此应用，点击“＋”添加当前应用。</source>
        <translation>1. Otevřete v nastavení pracovního prostředí stránku „Přístupnost“.
2. Zapněte asistenční technologie, aby Tolvi mohl číst vybraný text.
3. Pokud Tolvi text stále nemůže přečíst, odhlaste se a znovu se přihlaste.</translation>
    </message>
    <message>
        <source>Another Tolvi instance is using the local model. Quit it and retry.</source>
        <translation>Místní model používá jiná instance Tolvi. Ukončete ji a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Cannot check the local model port.</source>
        <translation>Nelze zkontrolovat port místního modelu.</translation>
    </message>
    <message>
        <source>Cannot generate local runtime credentials.</source>
        <translation>Nelze vygenerovat přihlašovací údaje pro místní běhové prostředí.</translation>
    </message>
    <message>
        <source>Cannot open the local runtime lock.</source>
        <translation>Nelze otevřít zámek místního běhového prostředí.</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Neformální</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formální</translation>
    </message>
    <message>
        <source>JSON 已导出。</source>
        <translation>Soubor JSON byl exportován.</translation>
    </message>
    <message>
        <source>Local Hy-MT2 is not ready. Open Settings and start the local model.</source>
        <translation>Místní model Hy-MT2 není připraven. Otevřete nastavení a spusťte místní model.</translation>
    </message>
    <message>
        <source>Local model did not become ready within 120 seconds.</source>
        <translation>Místní model nebyl do 120 sekund připraven.</translation>
    </message>
    <message>
        <source>Local model did not stop. Quit Tolvi and try again.</source>
        <translation>Místní model se nezastavil. Ukončete Tolvi a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Local model exited during startup. See hymt-server.log in Tolvi's data folder.</source>
        <translation>Místní model se během spouštění ukončil. Podívejte se do souboru hymt-server.log ve složce dat Tolvi.</translation>
    </message>
    <message>
        <source>Packaged runtime signature verification failed. Please reinstall Tolvi.</source>
        <translation>Ověření podpisu přibaleného běhového prostředí se nezdařilo. Přeinstalujte prosím Tolvi.</translation>
    </message>
    <message>
        <source>Packaged runtime verification failed. Please reinstall Tolvi.</source>
        <translation>Ověření přibaleného běhového prostředí se nezdařilo. Přeinstalujte prosím Tolvi.</translation>
    </message>
    <message>
        <source>Proofreading</source>
        <translation>Korektura</translation>
    </message>
    <message>
        <source>Selected model is missing or failed checksum verification</source>
        <translation>Vybraný model chybí nebo neprošel ověřením kontrolního součtu</translation>
    </message>
    <message>
        <source>The light model comes only with a packaged local runtime, which this installation does not have. Choose the Q4 model.</source>
        <translation>Odlehčený model je k dispozici pouze s přibaleným místním běhovým prostředím, které tato instalace nemá. Zvolte model Q4.</translation>
    </message>
    <message>
        <source>The local model port is in use. Stop the other local model service and retry.</source>
        <translation>Port místního modelu je obsazen. Zastavte jinou službu místního modelu a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已下载并通过校验。</source>
        <translation>Tolvi %@ byl stažen a ověřen.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已可用，当前版本为 %@。</source>
        <translation>Je k dispozici Tolvi %@; máte verzi %@.</translation>
    </message>
    <message>
        <source>Tolvi %@ 是目前的最新版本。</source>
        <translation>Tolvi %@ je nejnovější dostupná verze.</translation>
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
        <translation>Ctrl+Alt+Mezerník</translation>
    </message>
    <message>
        <source>⌃⌥T</source>
        <translation>Ctrl+Alt+T</translation>
    </message>
    <message>
        <source>下载已取消，可重新下载。</source>
        <translation>Stahování bylo zrušeno. Můžete ho spustit znovu.</translation>
    </message>
    <message>
        <source>下载模型（1.13 GB）</source>
        <translation>Stáhnout model (1,13 GB)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Čínština</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Ukrajinština</translation>
    </message>
    <message>
        <source>乌尔都语</source>
        <translation>Urdština</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>Prohodit jazyky</translation>
    </message>
    <message>
        <source>以后</source>
        <translation>Později</translation>
    </message>
    <message>
        <source>以后提醒我</source>
        <translation>Připomenout později</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Ruština</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>关于 Tolvi</source>
        <translation>O aplikaci Tolvi</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>准备好后可断网验证。首次使用可能需要下载语言资源。</source>
        <translation>Až bude vše připraveno, můžete funkčnost ověřit bez připojení k síti. Při prvním použití může být nutné stáhnout jazykové zdroje.</translation>
    </message>
    <message>
        <source>刷新列表</source>
        <translation>Obnovit seznam</translation>
    </message>
    <message>
        <source>匿名崩溃报告（可选）</source>
        <translation>Anonymní hlášení o pádech (volitelné)</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Hindština</translation>
    </message>
    <message>
        <source>印尼语</source>
        <translation>Indonéština</translation>
    </message>
    <message>
        <source>原始权重（保留）</source>
        <translation>Původní váhy (zachovány)</translation>
    </message>
    <message>
        <source>原应用</source>
        <translation>Zdrojová aplikace</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>Zdrojový text</translation>
    </message>
    <message>
        <source>原文与译文字号</source>
        <translation>Velikost textu</translation>
    </message>
    <message>
        <source>原文语言</source>
        <translation>Zdrojový jazyk</translation>
    </message>
    <message>
        <source>原文语言和目标语言相同，请选择不同的目标语言。</source>
        <translation>Zdrojový a cílový jazyk jsou stejné. Vyberte jiný cílový jazyk.</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Je k dispozici nová verze Tolvi</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>Zrušit stahování</translation>
    </message>
    <message>
        <source>古吉拉特语</source>
        <translation>Gudžarátština</translation>
    </message>
    <message>
        <source>可用，未使用</source>
        <translation>K dispozici, nepoužívá se</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>图片 · 识别语言：%@</source>
        <translation>Obrázek · Jazyk rozpoznávání: %@</translation>
    </message>
    <message>
        <source>图片太大，无法识别。</source>
        <translation>Obrázek je na rozpoznání příliš velký.</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Turečtina</translation>
    </message>
    <message>
        <source>在 Finder 中显示模型</source>
        <translation>Zobrazit modely ve správci souborů</translation>
    </message>
    <message>
        <source>在原应用选中文字后按快捷键，即可打开翻译窗口。</source>
        <translation>Vyberte text v libovolné aplikaci a stisknutím klávesové zkratky otevřete okno s překladem.</translation>
    </message>
    <message>
        <source>在浏览器中查看发布说明</source>
        <translation>Zobrazit poznámky k vydání v prohlížeči</translation>
    </message>
    <message>
        <source>复制润色结果</source>
        <translation>Kopírovat přeformulovaný text</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>Kopírovat překlad</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Vzhled</translation>
    </message>
    <message>
        <source>好</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>孟加拉语</source>
        <translation>Bengálština</translation>
    </message>
    <message>
        <source>安装更新</source>
        <translation>Nainstalovat aktualizaci</translation>
    </message>
    <message>
        <source>完成 %ld 条测量。导出 JSON 可查看每条原文和译文。</source>
        <translation>Počet dokončených měření: %ld. Exportujte JSON, chcete-li zobrazit každý zdrojový text a jeho překlad.</translation>
    </message>
    <message>
        <source>实验性润色：使用 Hy-MT2，请检查原意。</source>
        <translation>Experimentální přeformulování pomocí Hy-MT2. Ověřte, že se nezměnil význam.</translation>
    </message>
    <message>
        <source>密码输入框中的内容不读取。</source>
        <translation>Text v polích pro hesla se nikdy nečte.</translation>
    </message>
    <message>
        <source>导入模型…</source>
        <translation>Importovat model…</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>Exportovat JSON</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>Export se nezdařil: </translation>
    </message>
    <message>
        <source>导出失败：%@</source>
        <translation>Export se nezdařil: %@</translation>
    </message>
    <message>
        <source>将 GGUF 模型拖到这里</source>
        <translation>Sem přetáhněte modely GGUF</translation>
    </message>
    <message>
        <source>尚未授权</source>
        <translation>Neuděleno</translation>
    </message>
    <message>
        <source>尚未检测</source>
        <translation>Nezkontrolováno</translation>
    </message>
    <message>
        <source>屏幕区域 · 识别语言：%@</source>
        <translation>Oblast obrazovky · Jazyk rozpoznávání: %@</translation>
    </message>
    <message>
        <source>屏幕区域翻译快捷键</source>
        <translation>Klávesová zkratka pro překlad oblasti obrazovky</translation>
    </message>
    <message>
        <source>已导入，尚未接入运行时</source>
        <translation>Importováno, běhové prostředí jej zatím nepoužívá</translation>
    </message>
    <message>
        <source>已找到本地模型，启用时会校验。</source>
        <translation>Byl nalezen místní model. Ověří se při spuštění.</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>Uděleno</translation>
    </message>
    <message>
        <source>已是最新版本</source>
        <translation>Máte nejnovější verzi</translation>
    </message>
    <message>
        <source>希伯来语</source>
        <translation>Hebrejština</translation>
    </message>
    <message>
        <source>帮助与隐私</source>
        <translation>Nápověda a soukromí</translation>
    </message>
    <message>
        <source>应用更新渠道尚未配置；当前使用本机编译版本。</source>
        <translation>Není nastaven žádný kanál aktualizací; jde o místně sestavenou verzi.</translation>
    </message>
    <message>
        <source>开启前此提示会一直保留；授权后自动检测。</source>
        <translation>Toto upozornění zůstane zobrazeno, dokud nebude udělen přístup; přístup se automaticky znovu kontroluje.</translation>
    </message>
    <message>
        <source>开启辅助功能，才能翻译其他应用的选中文字</source>
        <translation>Zapněte přístupnost, abyste mohli překládat text vybraný v jiných aplikacích</translation>
    </message>
    <message>
        <source>引擎返回了空译文，未生成成功报告。</source>
        <translation>Modul vrátil prázdný překlad. Nebylo vytvořeno hlášení o úspěchu.</translation>
    </message>
    <message>
        <source>当前使用</source>
        <translation>Používá se</translation>
    </message>
    <message>
        <source>当前语言不可用</source>
        <translation>Aktuální jazyk není k dispozici</translation>
    </message>
    <message>
        <source>待发送报告超过 7 天后，会在应用下次处理报告时丢弃；关闭后取消发送并删除待发送报告，已送达的报告无法撤回。网络服务会处理 IP 地址，但不会将其存入报告或访问日志。</source>
        <translation>Čekající hlášení starší než 7 dní se zahodí při příštím zpracování hlášení aplikací. Vypnutím této volby se odesílání zruší a čekající hlášení se smažou; již doručená hlášení nelze odvolat. Síťová služba zpracovává IP adresy, ale neukládá je do hlášení ani do protokolů přístupu.</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Němčina</translation>
    </message>
    <message>
        <source>快捷键可能被其他应用占用（%ld），请换一个。</source>
        <translation>Klávesovou zkratku možná používá jiná aplikace (%ld). Zvolte jinou.</translation>
    </message>
    <message>
        <source>快捷键监听不可用。</source>
        <translation>Klávesová zkratka není k dispozici.</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italština</translation>
    </message>
    <message>
        <source>打开辅助功能设置</source>
        <translation>Otevřít nastavení přístupnosti</translation>
    </message>
    <message>
        <source>报告发送已关闭，但无法删除本地待发送报告。请检查本机文件权限后重启应用重试。</source>
        <translation>Odesílání hlášení je vypnuto, ale čekající místní hlášení se nepodařilo smazat. Zkontrolujte oprávnění souborů, poté restartujte aplikaci a zkuste to znovu.</translation>
    </message>
    <message>
        <source>报告绝不包含原文、译文、选中的文字、剪贴板内容、电子邮件地址、设备标识符、用户名或文件路径。</source>
        <translation>Hlášení nikdy neobsahují zdrojový text, překlady, vybraný text, obsah schránky, e-mailové adresy, identifikátory zařízení, uživatelská jména ani cesty k souborům.</translation>
    </message>
    <message>
        <source>拖动鼠标框选要翻译的文字 · Enter 选择整个屏幕 · Esc 取消</source>
        <translation>Táhněte přes text k překladu · Enter: celá obrazovka · Esc: zrušit</translation>
    </message>
    <message>
        <source>按快捷键后拖动鼠标框选屏幕上的文字，即可识别并翻译，适用于图片和无法选中的文字。</source>
        <translation>Stiskněte klávesovou zkratku a potom tažením myší přes text na obrazovce text rozpoznejte a přeložte: pro obrázky a text, který nelze vybrat.</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Čeština</translation>
    </message>
    <message>
        <source>操作与启动</source>
        <translation>Chování a spouštění</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>Operace se nezdařila</translation>
    </message>
    <message>
        <source>文字已识别，点击翻译开始。</source>
        <translation>Text byl rozpoznán. Překlad spustíte kliknutím na „Přeložit“.</translation>
    </message>
    <message>
        <source>文字识别引擎无法加载语言数据。请重新安装 tesseract-ocr 的语言数据软件包。</source>
        <translation>Modul rozpoznávání textu nemohl načíst jazyková data. Přeinstalujte balíčky jazykových dat tesseract-ocr.</translation>
    </message>
    <message>
        <source>文字识别超时。请选择较小的区域后再试。</source>
        <translation>Rozpoznávání textu trvalo příliš dlouho. Vyberte menší oblast a zkuste to znovu.</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>Obrazovku se nepodařilo zachytit.</translation>
    </message>
    <message>
        <source>无法更改登录启动：</source>
        <translation>Nelze změnit spouštění po přihlášení: </translation>
    </message>
    <message>
        <source>无法更改登录启动：%@</source>
        <translation>Nelze změnit spouštění po přihlášení: %@</translation>
    </message>
    <message>
        <source>无法保存设置：</source>
        <translation>Nastavení nelze uložit: </translation>
    </message>
    <message>
        <source>无法保存设置：%@</source>
        <translation>Nastavení nelze uložit: %@</translation>
    </message>
    <message>
        <source>无法监听快捷键（%ld）。</source>
        <translation>Nelze naslouchat klávesové zkratce (%ld).</translation>
    </message>
    <message>
        <source>无法读取这张图片。</source>
        <translation>Tento obrázek nelze přečíst.</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Japonština</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>Zobrazit hlavní okno</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Aktualizace se nezdařila</translation>
    </message>
    <message>
        <source>更新已交给系统的软件安装程序。</source>
        <translation>Aktualizace byla předána instalátoru softwaru pracovního prostředí.</translation>
    </message>
    <message>
        <source>更新已准备好安装</source>
        <translation>Připraveno k instalaci</translation>
    </message>
    <message>
        <source>更新已安装</source>
        <translation>Aktualizace nainstalována</translation>
    </message>
    <message>
        <source>本地存在同名模型，请移走后重试下载。</source>
        <translation>Model se stejným názvem již existuje. Přesuňte jej jinam a stáhněte znovu.</translation>
    </message>
    <message>
        <source>本地模型</source>
        <translation>Místní modely</translation>
    </message>
    <message>
        <source>本机推理服务返回 HTTP %ld，未生成成功报告。</source>
        <translation>Místní inferenční služba vrátila HTTP %ld. Nebylo vytvořeno hlášení o úspěchu.</translation>
    </message>
    <message>
        <source>本机服务的模型与 所选 Hy-MT2 模型不符，已停止翻译。</source>
        <translation>Místní služba používá jiný model než vybraný model Hy-MT2. Překlad byl zastaven.</translation>
    </message>
    <message>
        <source>本机离线识别，图像不会离开这台电脑</source>
        <translation>Rozpoznávání bez připojení: obrázek nikdy neopustí tento počítač</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Oprávnění</translation>
    </message>
    <message>
        <source>查看模型文件</source>
        <translation>Zobrazit soubory modelu</translation>
    </message>
    <message>
        <source>校验失败：请将这个模型文件移出模型文件夹，刷新后重新下载。</source>
        <translation>Ověření se nezdařilo: přesuňte tento soubor modelu mimo složku s modely, obnovte seznam a stáhněte model znovu.</translation>
    </message>
    <message>
        <source>桌面已绑定：%@</source>
        <translation>Přiřazeno pracovním prostředím: %@</translation>
    </message>
    <message>
        <source>桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。</source>
        <translation>Pracovní prostředí odmítlo snímek obrazovky. Povolte aplikaci Tolvi pořizovat snímky obrazovky v nastavení soukromí pracovního prostředí a zkuste to znovu.</translation>
    </message>
    <message>
        <source>桌面未绑定快捷键。请重新选择快捷键，或在桌面的键盘设置中设置。</source>
        <translation>Pracovní prostředí klávesovou zkratku nepřiřadilo. Zvolte ji znovu, nebo ji přiřaďte v nastavení klávesnice pracovního prostředí.</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>Zkontrolovat aktualizace…</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>Zkontrolovat</translation>
    </message>
    <message>
        <source>模型下载失败，请检查网络后重试。</source>
        <translation>Stažení modelu se nezdařilo. Zkontrolujte připojení k síti a zkuste to znovu.</translation>
    </message>
    <message>
        <source>模型已下载，可开始翻译。</source>
        <translation>Model je stažen. Můžete začít překládat.</translation>
    </message>
    <message>
        <source>模型文件大小不正确，请重新下载。</source>
        <translation>Soubor modelu má nesprávnou velikost. Stáhněte jej znovu.</translation>
    </message>
    <message>
        <source>模型文件约 %@；运行内存另计。登录启动应用不会自动启动模型服务。</source>
        <translation>Soubor modelu má přibližně %@; k tomu je třeba připočítat paměť pro jeho běh. Spuštění aplikace po přihlášení nespouští službu modelu.</translation>
    </message>
    <message>
        <source>模型更新需验证新权重和推理运行时的兼容性，当前固定使用已验证的 %@ 版本。</source>
        <translation>Aktualizace modelu vyžadují ověření kompatibility nových vah s inferenčním běhovým prostředím; prozatím se používá ověřená verze %@.</translation>
    </message>
    <message>
        <source>模型未正常结束输出，可能达到长度限制；未记录为成功翻译。</source>
        <translation>Model nedokončil výstup normálně, možná kvůli limitu délky. Nezaznamenáno jako úspěšný překlad.</translation>
    </message>
    <message>
        <source>模型校验失败，请重新下载。</source>
        <translation>Ověření modelu se nezdařilo. Stáhněte jej znovu.</translation>
    </message>
    <message>
        <source>模型返回了空译文，未记录为成功翻译。</source>
        <translation>Model vrátil prázdný překlad. Nezaznamenáno jako úspěšný překlad.</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>Stahování aktualizace…</translation>
    </message>
    <message>
        <source>正在下载模型…</source>
        <translation>Stahování modelu…</translation>
    </message>
    <message>
        <source>正在从原应用获取文字</source>
        <translation>Získávání textu ze zdrojové aplikace</translation>
    </message>
    <message>
        <source>正在准备翻译引擎</source>
        <translation>Příprava překladového modulu</translation>
    </message>
    <message>
        <source>正在准备语言资源并运行…</source>
        <translation>Příprava jazykových zdrojů a spouštění…</translation>
    </message>
    <message>
        <source>正在安装更新…</source>
        <translation>Instalace aktualizace…</translation>
    </message>
    <message>
        <source>正在校验更新…</source>
        <translation>Ověřování aktualizace…</translation>
    </message>
    <message>
        <source>正在校验模型…</source>
        <translation>Ověřování modelu…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>Kontrola aktualizací…</translation>
    </message>
    <message>
        <source>正在检查本机模型并翻译…</source>
        <translation>Kontrola místního modelu a překlad…</translation>
    </message>
    <message>
        <source>正在润色原文</source>
        <translation>Přeformulování zdrojového textu</translation>
    </message>
    <message>
        <source>正在生成译文</source>
        <translation>Generování překladu</translation>
    </message>
    <message>
        <source>正在获取选中文字…</source>
        <translation>Získávání vybraného textu…</translation>
    </message>
    <message>
        <source>正在识别文字</source>
        <translation>Rozpoznávání textu</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>Rozpoznávání textu…</translation>
    </message>
    <message>
        <source>正在读取原应用的选中文字…</source>
        <translation>Čtení vybraného textu ze zdrojové aplikace…</translation>
    </message>
    <message>
        <source>正在读取选中文字…</source>
        <translation>Čtení vybraného textu…</translation>
    </message>
    <message>
        <source>正在读取选区</source>
        <translation>Čtení výběru</translation>
    </message>
    <message>
        <source>此安装未附带 1.25-bit 轻量模型，只能使用 Q4 模型：下载或导入后，由系统的 llama-server（%@）运行。</source>
        <translation>Tato instalace neobsahuje odlehčený 1,25bitový model, takže lze spustit pouze model Q4: po jeho stažení nebo importu jej spustí systémový llama-server (%@).</translation>
    </message>
    <message>
        <source>此应用尚未开放所选的 Hy-MT2 目标语言。</source>
        <translation>Tato aplikace zatím nenabízí vybraný cílový jazyk Hy-MT2.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译屏幕区域”操作或命令 tolvi --translate-region 设置快捷键。</source>
        <translation>Toto pracovní prostředí neposkytuje aplikacím globální klávesové zkratky. V nastavení klávesnice pracovního prostředí přiřaďte klávesovou zkratku akci „Přeložit oblast obrazovky“ nebo příkazu tolvi --translate-region.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。</source>
        <translation>Toto pracovní prostředí neposkytuje aplikacím globální klávesové zkratky. V nastavení klávesnice pracovního prostředí přiřaďte klávesovou zkratku akci „Přeložit vybraný text“ nebo příkazu tolvi --translate-selection.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供屏幕截图，无法翻译屏幕区域。</source>
        <translation>Toto pracovní prostředí nedovoluje aplikacím pořizovat snímky obrazovky, proto nelze přeložit oblast obrazovky.</translation>
    </message>
    <message>
        <source>没有可读取的来源应用。请回到原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>Není k dispozici zdrojová aplikace, ze které by bylo možné číst. Vraťte se do aplikace, vyberte text a poté klikněte na ikonu Tolvi v oznamovací oblasti panelu.</translation>
    </message>
    <message>
        <source>没有识别出文字。</source>
        <translation>Nebyl rozpoznán žádný text.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。此桌面不允许自动复制：请在支持辅助功能的应用中选中文字，或复制文字后在主窗口中翻译。</source>
        <translation>Nepodařilo se přečíst žádný vybraný text. Toto pracovní prostředí nepovoluje automatické kopírování: vyberte text v aplikaci s podporou přístupnosti, nebo jej zkopírujte a přeložte v hlavním okně.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。</source>
        <translation>Nepodařilo se přečíst žádný vybraný text. Aplikace možná nezpřístupňuje svůj výběr nebo nereaguje na automatické kopírování. Vyberte text ještě jednou a akci opakujte.</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Francouzština</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Polština</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Perština</translation>
    </message>
    <message>
        <source>泰卢固语</source>
        <translation>Telugština</translation>
    </message>
    <message>
        <source>泰米尔语</source>
        <translation>Tamilština</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Thajština</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Světlý</translation>
    </message>
    <message>
        <source>润色目前支持中文和英文，请输入完整句子。</source>
        <translation>Přeformulování zatím podporuje čínštinu a angličtinu. Zadávejte celé věty.</translation>
    </message>
    <message>
        <source>润色结果</source>
        <translation>Přeformulovaný text</translation>
    </message>
    <message>
        <source>润色风格</source>
        <translation>Styl přeformulování</translation>
    </message>
    <message>
        <source>润色（实验性）</source>
        <translation>Přeformulování (experimentální)</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Tmavý</translation>
    </message>
    <message>
        <source>混元 Hy-MT2 · 本机模型</source>
        <translation>Hunyuan Hy-MT2 · Místní model</translation>
    </message>
    <message>
        <source>混元模型</source>
        <translation>Model Hunyuan</translation>
    </message>
    <message>
        <source>混元模型已停止</source>
        <translation>Model Hunyuan byl zastaven</translation>
    </message>
    <message>
        <source>混元模型已启动</source>
        <translation>Model Hunyuan byl spuštěn</translation>
    </message>
    <message>
        <source>混元模型未就绪</source>
        <translation>Model Hunyuan není připraven</translation>
    </message>
    <message>
        <source>混元模型未运行</source>
        <translation>Model Hunyuan není spuštěn</translation>
    </message>
    <message>
        <source>混元模型运行中</source>
        <translation>Model Hunyuan běží</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>版本与更新</source>
        <translation>Verze a aktualizace</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Jazyk rozhraní</translation>
    </message>
    <message>
        <source>登录时启动应用</source>
        <translation>Spouštět po přihlášení</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>Cílový jazyk</translation>
    </message>
    <message>
        <source>目标语言已切换。</source>
        <translation>Cílový jazyk byl změněn.</translation>
    </message>
    <message>
        <source>离线桌面翻译。</source>
        <translation>Offline překlad na vašem počítači.</translation>
    </message>
    <message>
        <source>立即安装</source>
        <translation>Nainstalovat nyní</translation>
    </message>
    <message>
        <source>等待系统批准，请在登录项中允许此应用。</source>
        <translation>Čeká se na schválení systémem. Povolte této aplikaci spouštění po přihlášení.</translation>
    </message>
    <message>
        <source>等待译文</source>
        <translation>Čeká se na překlad</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>Čínština (zjednodušená)</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Čínština (tradiční)</translation>
    </message>
    <message>
        <source>结果可能改变了原意，已拦截。请重试。</source>
        <translation>Výsledek mohl změnit význam, a proto byl zablokován. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>缅甸语</source>
        <translation>Barmština</translation>
    </message>
    <message>
        <source>编码失败：</source>
        <translation>Kódování se nezdařilo: </translation>
    </message>
    <message>
        <source>编码失败：%@</source>
        <translation>Kódování se nezdařilo: %@</translation>
    </message>
    <message>
        <source>缺少文字识别的语言数据。请安装 Debian 软件包 %@。</source>
        <translation>Chybí data pro rozpoznávání textu v tomto jazyce. Nainstalujte balíček Debianu %@.</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Přeložit</translation>
    </message>
    <message>
        <source>翻译完成。</source>
        <translation>Překlad dokončen.</translation>
    </message>
    <message>
        <source>翻译屏幕区域…</source>
        <translation>Přeložit oblast obrazovky…</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>Překladový modul</translation>
    </message>
    <message>
        <source>翻译窗口保持置顶</source>
        <translation>Ponechat okno překladu vždy navrchu</translation>
    </message>
    <message>
        <source>翻译设置已更改，请按当前设置重新翻译。</source>
        <translation>Nastavení překladu se změnilo. Přeložte text znovu s aktuálním nastavením.</translation>
    </message>
    <message>
        <source>翻译选中文字</source>
        <translation>Přeložit vybraný text</translation>
    </message>
    <message>
        <source>翻译选区</source>
        <translation>Přeložit výběr</translation>
    </message>
    <message>
        <source>自动下载并安装更新</source>
        <translation>Automaticky stahovat a instalovat aktualizace</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>Automaticky kontrolovat aktualizace</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>Rozpoznat automaticky</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>Automatické rozpoznání</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Angličtina</translation>
    </message>
    <message>
        <source>苹果内置翻译</source>
        <translation>Systémový offline překlad (Apertium)</translation>
    </message>
    <message>
        <source>苹果内置翻译 · 首次使用可能需要下载语言资源</source>
        <translation>Systémový offline překlad (Apertium) · jazykové páry se instalují jako systémové balíčky</translation>
    </message>
    <message>
        <source>苹果的语言选项来自本机系统；首次使用可能需要下载语言资源。混元的语言质量需按实际文本检查。</source>
        <translation>Jazyky systémového modulu jsou jazykové páry Apertium nainstalované v tomto počítači. Kvalitu modelu Hunyuan si ověřte na vlastních textech.</translation>
    </message>
    <message>
        <source>苹果翻译不支持此语言组合，或原文与目标语言相同。请调整语言设置。</source>
        <translation>Systémový překlad (Apertium) nepodporuje tento jazykový pár, nebo jsou zdrojový a cílový jazyk stejné. Upravte nastavení jazyků.</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Nizozemština</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Filipínština</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Portugalština</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Španělština</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>Nastavení…</translation>
    </message>
    <message>
        <source>识别已取消。</source>
        <translation>Rozpoznávání bylo zrušeno.</translation>
    </message>
    <message>
        <source>识别结果可能有误，请核对原文后点击翻译。</source>
        <translation>Rozpoznaný text může obsahovat chyby. Zkontrolujte ho a potom klikněte na „Přeložit“.</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>译为</source>
        <translation>Přeložit do</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Překlad</translation>
    </message>
    <message>
        <source>译文将显示在这里</source>
        <translation>Zde se zobrazí překlad</translation>
    </message>
    <message>
        <source>请先下载 Hy-MT2 Q4 模型，再开始翻译。</source>
        <translation>Nejprve stáhněte model Hy-MT2 Q4 a pak začněte překládat.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>Vyberte text v aplikaci a poté klikněte na ikonu Tolvi v oznamovací oblasti panelu.</translation>
    </message>
    <message>
        <source>请输入非空原文。</source>
        <translation>Zadejte zdrojový text.</translation>
    </message>
    <message>
        <source>请输入非空文本，并至少运行一次。</source>
        <translation>Zadejte text a alespoň jednou spusťte měření.</translation>
    </message>
    <message>
        <source>读取已取消。</source>
        <translation>Čtení bylo zrušeno.</translation>
    </message>
    <message>
        <source>读取期间来源应用或剪贴板发生变化，已停止读取。请回到原应用重新选中文字。</source>
        <translation>Během čtení se změnila zdrojová aplikace nebo obsah schránky, proto bylo čtení zastaveno. Vraťte se do aplikace a vyberte text znovu.</translation>
    </message>
    <message>
        <source>读取选区后自动翻译</source>
        <translation>Automaticky přeložit po přečtení výběru</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Vietnamština</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Podle systému</translation>
    </message>
    <message>
        <source>跳过此版本</source>
        <translation>Přeskočit tuto verzi</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Aktualizace softwaru</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Přístupnost</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Vstup</translation>
    </message>
    <message>
        <source>运行失败：</source>
        <translation>Spuštění se nezdařilo: </translation>
    </message>
    <message>
        <source>运行失败：%@</source>
        <translation>Spuštění se nezdařilo: %@</translation>
    </message>
    <message>
        <source>退出 Tolvi</source>
        <translation>Ukončit Tolvi</translation>
    </message>
    <message>
        <source>选中的原文</source>
        <translation>Vybraný text</translation>
    </message>
    <message>
        <source>选区已读取，点击翻译开始。</source>
        <translation>Výběr byl načten. Překlad spustíte kliknutím na „Přeložit“.</translation>
    </message>
    <message>
        <source>选区翻译</source>
        <translation>Překlad výběru</translation>
    </message>
    <message>
        <source>选区翻译快捷键</source>
        <translation>Klávesová zkratka pro překlad výběru</translation>
    </message>
    <message>
        <source>重新启动 Tolvi 后即可使用新版本。</source>
        <translation>Restartujte Tolvi, aby se začala používat nová verze.</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>Zkontrolovat znovu</translation>
    </message>
    <message>
        <source>重新检测权限</source>
        <translation>Znovu zkontrolovat oprávnění</translation>
    </message>
    <message>
        <source>重新读取选区</source>
        <translation>Znovu přečíst výběr</translation>
    </message>
    <message>
        <source>重新选择屏幕区域</source>
        <translation>Vybrat jinou oblast</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Arabština</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>Zásady ochrany osobních údajů</translation>
    </message>
    <message>
        <source>需要辅助功能权限。请点“打开辅助功能设置”，在系统设置中启用 Tolvi，然后回原应用重新选中文字。</source>
        <translation>Je třeba povolit přístupnost. Klikněte na „Otevřít nastavení přístupnosti“, zapněte asistenční technologie pro Tolvi, pak se vraťte do aplikace a vyberte text znovu.</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Korejština</translation>
    </message>
    <message>
        <source>首次使用需要下载。完成后可离线翻译，测试时模型运行内存约 2.5 GB，实际用量可能变化。</source>
        <translation>Při prvním použití je nutné stahování. Poté můžete překládat offline. Při testování model využíval přibližně 2,5 GB paměti; skutečné využití se může lišit.</translation>
    </message>
    <message>
        <source>马拉地语</source>
        <translation>Maráthština</translation>
    </message>
    <message>
        <source>马来语</source>
        <translation>Malajština</translation>
    </message>
    <message>
        <source>高棉语</source>
        <translation>Khmérština</translation>
    </message>
    <message>
        <source>默认关闭。开启后，仅发送崩溃类型、App 与 macOS 版本、芯片架构及应用代码堆栈位置。</source>
        <translation>Ve výchozím nastavení vypnuto. Po zapnutí se odesílá pouze typ pádu, verze aplikace a systému Linux, architektura procesoru a umístění v zásobníku volání kódu aplikace.</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>Výchozí modul</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再按 %@。</source>
        <translation>Vyberte text v aplikaci a poté stiskněte %@.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再从主窗口的“翻译”菜单选择“翻译选中文字”。</source>
        <translation>Vyberte text v aplikaci a poté v hlavním okně zvolte v nabídce „Přeložit“ položku „Přeložit vybraný text“.</translation>
    </message>
    <message>
        <source>另一个 Tolvi 正在下载这个模型。</source>
        <translation>Tento model už stahuje jiná spuštěná instance Tolvi.</translation>
    </message>
    <message>
        <source>下载中断：连接长时间没有收到数据。已下载的部分已保留，可继续下载。</source>
        <translation>Stahování se přerušilo: spojením dlouho nepřišla žádná data. Stažená část zůstala zachována, můžete pokračovat.</translation>
    </message>
    <message>
        <source>下载中断。已下载的部分已保留，可继续下载。</source>
        <translation>Stahování se přerušilo. Stažená část zůstala zachována, můžete pokračovat.</translation>
    </message>
    <message>
        <source>下载已暂停，已下载的部分已保留，可继续下载。</source>
        <translation>Stahování je pozastaveno. Stažená část zůstala zachována, můžete pokračovat.</translation>
    </message>
    <message>
        <source>继续下载（已下载 %@）</source>
        <translation>Pokračovat ve stahování (staženo %@)</translation>
    </message>
    <message>
        <source>删除已下载的部分</source>
        <translation>Smazat staženou část</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余不到 1 分钟</source>
        <translation>%@/s · zbývá méně než 1 minuta</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余约 %lld 分钟</source>
        <translation>%@/s · zbývá asi %lld min</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：请先下载或导入 Hy-MT2 Q4 模型。</source>
        <translation>Přeformulování potřebuje místní model, který lze spustit: nejprve stáhněte nebo importujte model Hy-MT2 Q4.</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：此安装未附带本地运行时，也没有找到系统的 llama-server（%@）。</source>
        <translation>Přeformulování potřebuje místní model, který lze spustit: tato instalace nemá místní běhové prostředí a systémový llama-server (%@) nebyl nalezen.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。</source>
        <translation>Zkratku Ctrl+Alt+T už používá pracovní prostředí (nebo jiná aplikace); mnohá prostředí jí otevírají terminál. Zvolte místo ní Ctrl+Alt+Mezerník.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。</source>
        <translation>Zkratku Ctrl+Alt+Mezerník už používá pracovní prostředí (nebo jiná aplikace). Zvolte místo ní Ctrl+Alt+T.</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。下载 Hy-MT2 Q4 模型后，可用本地模型翻译：</source>
        <translation>Systémový offline překlad (Apertium) zvolené jazyky nepodporuje. Stáhněte model Hy-MT2 Q4 a překládejte je místním modelem:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。本地模型 Hy-MT2 Q4 可以翻译：</source>
        <translation>Systémový offline překlad (Apertium) zvolené jazyky nepodporuje. Místní model Hy-MT2 Q4 je umí přeložit:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。请选择它支持的语言：</source>
        <translation>Systémový offline překlad (Apertium) zvolené jazyky nepodporuje. Zvolte jazyky, které podporuje:</translation>
    </message>
    <message>
        <source>改用本地模型翻译</source>
        <translation>Přeložit místním modelem</translation>
    </message>
</context>
</TS>
