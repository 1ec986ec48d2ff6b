<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Localizable</name>
    <message>
        <source> · 系统选区</source>
        <translation> · Systeemselectie</translation>
    </message>
    <message>
        <source> · 自动复制选区（已更新剪贴板）</source>
        <translation> · Selectie automatisch gekopieerd (klembord bijgewerkt)</translation>
    </message>
    <message>
        <source>%.0f 毫秒</source>
        <translation>%.0f ms</translation>
    </message>
    <message>
        <source>%@ · 系统选区</source>
        <translation>%@ · Systeemselectie</translation>
    </message>
    <message>
        <source>%@ · 自动复制选区（已更新剪贴板）</source>
        <translation>%@ · Selectie automatisch gekopieerd (klembord bijgewerkt)</translation>
    </message>
    <message>
        <source>%@（此安装未附带）</source>
        <translation>%@ (niet opgenomen in deze installatie)</translation>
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
        <translation>1. Open de pagina ‘Toegankelijkheid’ in de instellingen van uw bureaublad.
2. Schakel ondersteunende technologieën in, zodat Tolvi geselecteerde tekst kan lezen.
3. Kan Tolvi de tekst daarna nog steeds niet lezen, meld u dan af en weer aan.</translation>
    </message>
    <message>
        <source>Another Tolvi instance is using the local model. Quit it and retry.</source>
        <translation>Een ander exemplaar van Tolvi gebruikt het lokale model. Sluit het af en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Cannot check the local model port.</source>
        <translation>Kan de poort van het lokale model niet controleren.</translation>
    </message>
    <message>
        <source>Cannot generate local runtime credentials.</source>
        <translation>Kan geen aanmeldgegevens voor de lokale uitvoeringsomgeving genereren.</translation>
    </message>
    <message>
        <source>Cannot open the local runtime lock.</source>
        <translation>Kan de vergrendeling van de lokale uitvoeringsomgeving niet openen.</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Informeel</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formeel</translation>
    </message>
    <message>
        <source>JSON 已导出。</source>
        <translation>JSON geëxporteerd.</translation>
    </message>
    <message>
        <source>Local Hy-MT2 is not ready. Open Settings and start the local model.</source>
        <translation>Lokaal Hy-MT2 is niet gereed. Open Instellingen en start het lokale model.</translation>
    </message>
    <message>
        <source>Local model did not become ready within 120 seconds.</source>
        <translation>Het lokale model was niet binnen 120 seconden gereed.</translation>
    </message>
    <message>
        <source>Local model did not stop. Quit Tolvi and try again.</source>
        <translation>Het lokale model is niet gestopt. Sluit Tolvi af en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Local model exited during startup. See hymt-server.log in Tolvi's data folder.</source>
        <translation>Het lokale model is tijdens het opstarten afgesloten. Zie hymt-server.log in de gegevensmap van Tolvi.</translation>
    </message>
    <message>
        <source>Packaged runtime signature verification failed. Please reinstall Tolvi.</source>
        <translation>Verificatie van de handtekening van de meegeleverde uitvoeringsomgeving is mislukt. Installeer Tolvi opnieuw.</translation>
    </message>
    <message>
        <source>Packaged runtime verification failed. Please reinstall Tolvi.</source>
        <translation>Verificatie van de meegeleverde uitvoeringsomgeving is mislukt. Installeer Tolvi opnieuw.</translation>
    </message>
    <message>
        <source>Proofreading</source>
        <translation>Proeflezen</translation>
    </message>
    <message>
        <source>Selected model is missing or failed checksum verification</source>
        <translation>Geselecteerd model ontbreekt of de verificatie van de controlesom is mislukt</translation>
    </message>
    <message>
        <source>The light model comes only with a packaged local runtime, which this installation does not have. Choose the Q4 model.</source>
        <translation>Het lichte model is alleen beschikbaar met een meegeleverde lokale uitvoeringsomgeving, en die ontbreekt in deze installatie. Kies het Q4-model.</translation>
    </message>
    <message>
        <source>The local model port is in use. Stop the other local model service and retry.</source>
        <translation>De poort van het lokale model is in gebruik. Stop de andere lokale modelservice en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已下载并通过校验。</source>
        <translation>Tolvi %@ is gedownload en geverifieerd.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已可用，当前版本为 %@。</source>
        <translation>Tolvi %@ is beschikbaar; u hebt %@.</translation>
    </message>
    <message>
        <source>Tolvi %@ 是目前的最新版本。</source>
        <translation>Tolvi %@ is de nieuwste beschikbare versie.</translation>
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
        <translation>Ctrl+Alt+Spatie</translation>
    </message>
    <message>
        <source>⌃⌥T</source>
        <translation>Ctrl+Alt+T</translation>
    </message>
    <message>
        <source>下载已取消，可重新下载。</source>
        <translation>Download geannuleerd. U kunt opnieuw downloaden.</translation>
    </message>
    <message>
        <source>下载模型（1.13 GB）</source>
        <translation>Model downloaden (1,13 GB)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinees</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Oekraïens</translation>
    </message>
    <message>
        <source>乌尔都语</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>Talen omwisselen</translation>
    </message>
    <message>
        <source>以后</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>以后提醒我</source>
        <translation>Later herinneren</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Help</translation>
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
        <translation>Over Tolvi</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>准备好后可断网验证。首次使用可能需要下载语言资源。</source>
        <translation>Zodra alles klaar is, kunt u de werking offline controleren. Bij het eerste gebruik moeten mogelijk taalbronnen worden gedownload.</translation>
    </message>
    <message>
        <source>刷新列表</source>
        <translation>Lijst vernieuwen</translation>
    </message>
    <message>
        <source>匿名崩溃报告（可选）</source>
        <translation>Anonieme crashrapporten (optioneel)</translation>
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
        <translation>Oorspronkelijke gewichten (behouden)</translation>
    </message>
    <message>
        <source>原应用</source>
        <translation>Bron-app</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>Brontekst</translation>
    </message>
    <message>
        <source>原文与译文字号</source>
        <translation>Tekstgrootte</translation>
    </message>
    <message>
        <source>原文语言</source>
        <translation>Brontaal</translation>
    </message>
    <message>
        <source>原文语言和目标语言相同，请选择不同的目标语言。</source>
        <translation>De bron- en doeltaal zijn hetzelfde. Kies een andere doeltaal.</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Er is een nieuwe versie van Tolvi beschikbaar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>Download annuleren</translation>
    </message>
    <message>
        <source>古吉拉特语</source>
        <translation>Gujarati</translation>
    </message>
    <message>
        <source>可用，未使用</source>
        <translation>Beschikbaar, niet in gebruik</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>图片 · 识别语言：%@</source>
        <translation>Afbeelding · Herkenningstaal: %@</translation>
    </message>
    <message>
        <source>图片太大，无法识别。</source>
        <translation>De afbeelding is te groot om te herkennen.</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Turks</translation>
    </message>
    <message>
        <source>在 Finder 中显示模型</source>
        <translation>Modellen tonen in bestandsbeheerder</translation>
    </message>
    <message>
        <source>在原应用选中文字后按快捷键，即可打开翻译窗口。</source>
        <translation>Selecteer tekst in een willekeurige app en druk op de sneltoets om het vertaalvenster te openen.</translation>
    </message>
    <message>
        <source>在浏览器中查看发布说明</source>
        <translation>Versie-informatie bekijken in een browser</translation>
    </message>
    <message>
        <source>复制润色结果</source>
        <translation>Geherformuleerde tekst kopiëren</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>Vertaling kopiëren</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Uiterlijk</translation>
    </message>
    <message>
        <source>好</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>孟加拉语</source>
        <translation>Bengaals</translation>
    </message>
    <message>
        <source>安装更新</source>
        <translation>Update installeren</translation>
    </message>
    <message>
        <source>完成 %ld 条测量。导出 JSON 可查看每条原文和译文。</source>
        <translation>%ld metingen voltooid. Exporteer JSON om elke brontekst en vertaling te bekijken.</translation>
    </message>
    <message>
        <source>实验性润色：使用 Hy-MT2，请检查原意。</source>
        <translation>Experimenteel herformuleren met Hy-MT2. Controleer of de betekenis ongewijzigd is.</translation>
    </message>
    <message>
        <source>密码输入框中的内容不读取。</source>
        <translation>Tekst in wachtwoordvelden wordt nooit gelezen.</translation>
    </message>
    <message>
        <source>导入模型…</source>
        <translation>Model importeren…</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>JSON exporteren</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>Exporteren mislukt: </translation>
    </message>
    <message>
        <source>导出失败：%@</source>
        <translation>Exporteren mislukt: %@</translation>
    </message>
    <message>
        <source>将 GGUF 模型拖到这里</source>
        <translation>Sleep GGUF-modellen hierheen</translation>
    </message>
    <message>
        <source>尚未授权</source>
        <translation>Niet verleend</translation>
    </message>
    <message>
        <source>尚未检测</source>
        <translation>Niet gecontroleerd</translation>
    </message>
    <message>
        <source>屏幕区域 · 识别语言：%@</source>
        <translation>Schermgebied · Herkenningstaal: %@</translation>
    </message>
    <message>
        <source>屏幕区域翻译快捷键</source>
        <translation>Sneltoets voor het vertalen van een schermgebied</translation>
    </message>
    <message>
        <source>已导入，尚未接入运行时</source>
        <translation>Geïmporteerd, nog niet gebruikt door de uitvoeringsomgeving</translation>
    </message>
    <message>
        <source>已找到本地模型，启用时会校验。</source>
        <translation>Lokaal model gevonden. Het wordt geverifieerd bij het starten.</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>Verleend</translation>
    </message>
    <message>
        <source>已是最新版本</source>
        <translation>U hebt de nieuwste versie</translation>
    </message>
    <message>
        <source>希伯来语</source>
        <translation>Hebreeuws</translation>
    </message>
    <message>
        <source>帮助与隐私</source>
        <translation>Help en privacy</translation>
    </message>
    <message>
        <source>应用更新渠道尚未配置；当前使用本机编译版本。</source>
        <translation>Er is geen updatekanaal ingesteld; dit is een lokaal gebouwde versie.</translation>
    </message>
    <message>
        <source>开启前此提示会一直保留；授权后自动检测。</source>
        <translation>Deze melding blijft staan totdat toegang is verleend; dit wordt automatisch opnieuw gecontroleerd.</translation>
    </message>
    <message>
        <source>开启辅助功能，才能翻译其他应用的选中文字</source>
        <translation>Schakel toegankelijkheid in om tekst te vertalen die in andere apps is geselecteerd</translation>
    </message>
    <message>
        <source>引擎返回了空译文，未生成成功报告。</source>
        <translation>De vertaalmachine gaf een lege vertaling terug. Er is geen geslaagd rapport gemaakt.</translation>
    </message>
    <message>
        <source>当前使用</source>
        <translation>In gebruik</translation>
    </message>
    <message>
        <source>当前语言不可用</source>
        <translation>Huidige taal niet beschikbaar</translation>
    </message>
    <message>
        <source>待发送报告超过 7 天后，会在应用下次处理报告时丢弃；关闭后取消发送并删除待发送报告，已送达的报告无法撤回。网络服务会处理 IP 地址，但不会将其存入报告或访问日志。</source>
        <translation>Wachtende rapporten die ouder zijn dan 7 dagen worden verwijderd wanneer de app de rapporten de volgende keer verwerkt. Als u dit uitschakelt, wordt het verzenden geannuleerd en worden wachtende rapporten verwijderd; rapporten die al zijn afgeleverd, kunnen niet worden ingetrokken. De netwerkdienst verwerkt IP-adressen, maar slaat ze niet op in rapporten of toegangslogboeken.</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>快捷键可能被其他应用占用（%ld），请换一个。</source>
        <translation>De sneltoets is mogelijk al in gebruik door een andere app (%ld). Kies een andere.</translation>
    </message>
    <message>
        <source>快捷键监听不可用。</source>
        <translation>De sneltoets is niet beschikbaar.</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <source>打开辅助功能设置</source>
        <translation>Toegankelijkheidsinstellingen openen</translation>
    </message>
    <message>
        <source>报告发送已关闭，但无法删除本地待发送报告。请检查本机文件权限后重启应用重试。</source>
        <translation>Het verzenden van rapporten is uitgeschakeld, maar de wachtende lokale rapporten konden niet worden verwijderd. Controleer de bestandsrechten, start de app daarna opnieuw en probeer het nogmaals.</translation>
    </message>
    <message>
        <source>报告绝不包含原文、译文、选中的文字、剪贴板内容、电子邮件地址、设备标识符、用户名或文件路径。</source>
        <translation>Rapporten bevatten nooit brontekst, vertalingen, geselecteerde tekst, klembordinhoud, e-mailadressen, apparaat-ID’s, gebruikersnamen of bestandspaden.</translation>
    </message>
    <message>
        <source>拖动鼠标框选要翻译的文字 · Enter 选择整个屏幕 · Esc 取消</source>
        <translation>Sleep over de tekst die u wilt vertalen · Enter: hele scherm · Esc: annuleren</translation>
    </message>
    <message>
        <source>按快捷键后拖动鼠标框选屏幕上的文字，即可识别并翻译，适用于图片和无法选中的文字。</source>
        <translation>Druk op de sneltoets en sleep over tekst op het scherm om die te herkennen en te vertalen: voor afbeeldingen en tekst die niet te selecteren is.</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Tsjechisch</translation>
    </message>
    <message>
        <source>操作与启动</source>
        <translation>Gedrag en opstarten</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>Bewerking mislukt</translation>
    </message>
    <message>
        <source>文字已识别，点击翻译开始。</source>
        <translation>Tekst herkend. Klik op ‘Vertalen’ om te beginnen.</translation>
    </message>
    <message>
        <source>文字识别引擎无法加载语言数据。请重新安装 tesseract-ocr 的语言数据软件包。</source>
        <translation>De tekstherkenning kon haar taalgegevens niet laden. Installeer de taalgegevenspakketten van tesseract-ocr opnieuw.</translation>
    </message>
    <message>
        <source>文字识别超时。请选择较小的区域后再试。</source>
        <translation>De tekstherkenning duurde te lang. Kies een kleiner gebied en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>Het scherm kon niet worden vastgelegd.</translation>
    </message>
    <message>
        <source>无法更改登录启动：</source>
        <translation>Kan starten bij aanmelden niet wijzigen: </translation>
    </message>
    <message>
        <source>无法更改登录启动：%@</source>
        <translation>Kan starten bij aanmelden niet wijzigen: %@</translation>
    </message>
    <message>
        <source>无法保存设置：</source>
        <translation>Kan de instellingen niet opslaan: </translation>
    </message>
    <message>
        <source>无法保存设置：%@</source>
        <translation>Kan de instellingen niet opslaan: %@</translation>
    </message>
    <message>
        <source>无法监听快捷键（%ld）。</source>
        <translation>Kan niet naar de sneltoets luisteren (%ld).</translation>
    </message>
    <message>
        <source>无法读取这张图片。</source>
        <translation>Deze afbeelding kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Japans</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>Hoofdvenster tonen</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Update mislukt</translation>
    </message>
    <message>
        <source>更新已交给系统的软件安装程序。</source>
        <translation>De update is doorgegeven aan het software-installatieprogramma van het bureaublad.</translation>
    </message>
    <message>
        <source>更新已准备好安装</source>
        <translation>Klaar om te installeren</translation>
    </message>
    <message>
        <source>更新已安装</source>
        <translation>Update geïnstalleerd</translation>
    </message>
    <message>
        <source>本地存在同名模型，请移走后重试下载。</source>
        <translation>Er bestaat al een model met dezelfde naam. Verplaats het en download opnieuw.</translation>
    </message>
    <message>
        <source>本地模型</source>
        <translation>Lokale modellen</translation>
    </message>
    <message>
        <source>本机推理服务返回 HTTP %ld，未生成成功报告。</source>
        <translation>De lokale inferentieservice gaf HTTP %ld terug. Er is geen geslaagd rapport gemaakt.</translation>
    </message>
    <message>
        <source>本机服务的模型与 所选 Hy-MT2 模型不符，已停止翻译。</source>
        <translation>De lokale service voert een ander model uit dan het geselecteerde Hy-MT2-model. Vertaling gestopt.</translation>
    </message>
    <message>
        <source>本机离线识别，图像不会离开这台电脑</source>
        <translation>Offline herkend: de afbeelding verlaat deze computer nooit</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Machtigingen</translation>
    </message>
    <message>
        <source>查看模型文件</source>
        <translation>Modelbestanden tonen</translation>
    </message>
    <message>
        <source>校验失败：请将这个模型文件移出模型文件夹，刷新后重新下载。</source>
        <translation>Verificatie mislukt: verplaats dit modelbestand uit de modellenmap, vernieuw de lijst en download het opnieuw.</translation>
    </message>
    <message>
        <source>桌面已绑定：%@</source>
        <translation>Toegewezen door het bureaublad: %@</translation>
    </message>
    <message>
        <source>桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。</source>
        <translation>Het bureaublad heeft de schermafbeelding geweigerd. Sta Tolvi toe schermafbeeldingen te maken in de privacyinstellingen van het bureaublad en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>桌面未绑定快捷键。请重新选择快捷键，或在桌面的键盘设置中设置。</source>
        <translation>Het bureaublad heeft de sneltoets niet toegewezen. Kies de sneltoets opnieuw of stel deze in via de toetsenbordinstellingen van het bureaublad.</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>Controleren op updates…</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>Controleren</translation>
    </message>
    <message>
        <source>模型下载失败，请检查网络后重试。</source>
        <translation>Het downloaden van het model is mislukt. Controleer uw netwerkverbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>模型已下载，可开始翻译。</source>
        <translation>Het model is gedownload. U kunt beginnen met vertalen.</translation>
    </message>
    <message>
        <source>模型文件大小不正确，请重新下载。</source>
        <translation>Het modelbestand heeft een onjuiste grootte. Download het opnieuw.</translation>
    </message>
    <message>
        <source>模型文件约 %@；运行内存另计。登录启动应用不会自动启动模型服务。</source>
        <translation>Het modelbestand is ongeveer %@; daarbovenop komt het geheugen dat nodig is om het uit te voeren. Het starten van de app bij aanmelden start de modelservice niet.</translation>
    </message>
    <message>
        <source>模型更新需验证新权重和推理运行时的兼容性，当前固定使用已验证的 %@ 版本。</source>
        <translation>Voor modelupdates moeten nieuwe gewichten worden geverifieerd met de inferentieomgeving; voorlopig wordt de geverifieerde versie %@ gebruikt.</translation>
    </message>
    <message>
        <source>模型未正常结束输出，可能达到长度限制；未记录为成功翻译。</source>
        <translation>Het model heeft de uitvoer niet normaal voltooid, mogelijk door de lengtelimiet. Niet geregistreerd als geslaagde vertaling.</translation>
    </message>
    <message>
        <source>模型校验失败，请重新下载。</source>
        <translation>Modelverificatie mislukt. Download het opnieuw.</translation>
    </message>
    <message>
        <source>模型返回了空译文，未记录为成功翻译。</source>
        <translation>Het model gaf een lege vertaling terug. Niet geregistreerd als geslaagde vertaling.</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>Update wordt gedownload…</translation>
    </message>
    <message>
        <source>正在下载模型…</source>
        <translation>Model wordt gedownload…</translation>
    </message>
    <message>
        <source>正在从原应用获取文字</source>
        <translation>Tekst ophalen uit de bron-app</translation>
    </message>
    <message>
        <source>正在准备翻译引擎</source>
        <translation>Vertaalmachine voorbereiden</translation>
    </message>
    <message>
        <source>正在准备语言资源并运行…</source>
        <translation>Taalbronnen worden voorbereid en vertaling wordt uitgevoerd…</translation>
    </message>
    <message>
        <source>正在安装更新…</source>
        <translation>Update wordt geïnstalleerd…</translation>
    </message>
    <message>
        <source>正在校验更新…</source>
        <translation>Update wordt geverifieerd…</translation>
    </message>
    <message>
        <source>正在校验模型…</source>
        <translation>Model wordt geverifieerd…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>Zoeken naar updates…</translation>
    </message>
    <message>
        <source>正在检查本机模型并翻译…</source>
        <translation>Lokaal model wordt gecontroleerd en tekst wordt vertaald…</translation>
    </message>
    <message>
        <source>正在润色原文</source>
        <translation>Brontekst herformuleren</translation>
    </message>
    <message>
        <source>正在生成译文</source>
        <translation>Vertaling genereren</translation>
    </message>
    <message>
        <source>正在获取选中文字…</source>
        <translation>Geselecteerde tekst wordt opgehaald…</translation>
    </message>
    <message>
        <source>正在识别文字</source>
        <translation>Tekst herkennen</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>Tekst herkennen…</translation>
    </message>
    <message>
        <source>正在读取原应用的选中文字…</source>
        <translation>Geselecteerde tekst van de bron-app wordt gelezen…</translation>
    </message>
    <message>
        <source>正在读取选中文字…</source>
        <translation>Geselecteerde tekst wordt gelezen…</translation>
    </message>
    <message>
        <source>正在读取选区</source>
        <translation>Selectie lezen</translation>
    </message>
    <message>
        <source>此安装未附带 1.25-bit 轻量模型，只能使用 Q4 模型：下载或导入后，由系统的 llama-server（%@）运行。</source>
        <translation>Deze installatie bevat het lichte 1,25-bits model niet, dus alleen het Q4-model kan worden uitgevoerd: zodra het is gedownload of geïmporteerd, voert de llama-server van het systeem (%@) het uit.</translation>
    </message>
    <message>
        <source>此应用尚未开放所选的 Hy-MT2 目标语言。</source>
        <translation>Deze app biedt de geselecteerde Hy-MT2-doeltaal nog niet aan.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译屏幕区域”操作或命令 tolvi --translate-region 设置快捷键。</source>
        <translation>Dit bureaublad biedt apps geen globale sneltoetsen. Wijs in de toetsenbordinstellingen van het bureaublad een sneltoets toe aan de actie ‘Schermgebied vertalen’ of aan de opdracht tolvi --translate-region.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。</source>
        <translation>Dit bureaublad biedt apps geen globale sneltoetsen. Wijs in de toetsenbordinstellingen van het bureaublad een sneltoets toe aan de actie ‘Geselecteerde tekst vertalen’ of aan de opdracht tolvi --translate-selection.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供屏幕截图，无法翻译屏幕区域。</source>
        <translation>Dit bureaublad laat apps geen schermafbeeldingen maken, dus een schermgebied kan niet worden vertaald.</translation>
    </message>
    <message>
        <source>没有可读取的来源应用。请回到原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>Er is geen bron-app om uit te lezen. Ga terug naar de app, selecteer tekst en klik daarna op het Tolvi-pictogram in het systeemvak van het paneel.</translation>
    </message>
    <message>
        <source>没有识别出文字。</source>
        <translation>Er is geen tekst herkend.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。此桌面不允许自动复制：请在支持辅助功能的应用中选中文字，或复制文字后在主窗口中翻译。</source>
        <translation>Er is geen geselecteerde tekst gelezen. Dit bureaublad staat automatisch kopiëren niet toe: selecteer de tekst in een app met ondersteuning voor toegankelijkheid, of kopieer de tekst en vertaal deze in het hoofdvenster.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。</source>
        <translation>Er is geen geselecteerde tekst gelezen. De app stelt de selectie mogelijk niet beschikbaar of reageert niet op automatisch kopiëren. Selecteer de tekst opnieuw en probeer het nogmaals.</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Pools</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Perzisch</translation>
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
        <translation>Thai</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>润色目前支持中文和英文，请输入完整句子。</source>
        <translation>Herformuleren ondersteunt voorlopig alleen Chinees en Engels. Voer volledige zinnen in.</translation>
    </message>
    <message>
        <source>润色结果</source>
        <translation>Geherformuleerde tekst</translation>
    </message>
    <message>
        <source>润色风格</source>
        <translation>Herformuleringsstijl</translation>
    </message>
    <message>
        <source>润色（实验性）</source>
        <translation>Herformuleren (experimenteel)</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>混元 Hy-MT2 · 本机模型</source>
        <translation>Hunyuan Hy-MT2 · lokaal model</translation>
    </message>
    <message>
        <source>混元模型</source>
        <translation>Hunyuan-model</translation>
    </message>
    <message>
        <source>混元模型已停止</source>
        <translation>Hunyuan-model gestopt</translation>
    </message>
    <message>
        <source>混元模型已启动</source>
        <translation>Hunyuan-model gestart</translation>
    </message>
    <message>
        <source>混元模型未就绪</source>
        <translation>Hunyuan-model niet gereed</translation>
    </message>
    <message>
        <source>混元模型未运行</source>
        <translation>Hunyuan-model niet actief</translation>
    </message>
    <message>
        <source>混元模型运行中</source>
        <translation>Hunyuan-model actief</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>版本与更新</source>
        <translation>Versie en updates</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Interfacetaal</translation>
    </message>
    <message>
        <source>登录时启动应用</source>
        <translation>Starten bij aanmelden</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>Doeltaal</translation>
    </message>
    <message>
        <source>目标语言已切换。</source>
        <translation>Doeltaal gewijzigd.</translation>
    </message>
    <message>
        <source>离线桌面翻译。</source>
        <translation>Offline vertalen op uw computer.</translation>
    </message>
    <message>
        <source>立即安装</source>
        <translation>Nu installeren</translation>
    </message>
    <message>
        <source>等待系统批准，请在登录项中允许此应用。</source>
        <translation>Wachten op goedkeuring van het systeem. Sta deze app toe bij de opstartitems.</translation>
    </message>
    <message>
        <source>等待译文</source>
        <translation>Wachten op de vertaling</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>Chinees (vereenvoudigd)</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Chinees (traditioneel)</translation>
    </message>
    <message>
        <source>结果可能改变了原意，已拦截。请重试。</source>
        <translation>Het resultaat heeft mogelijk de betekenis veranderd en is geblokkeerd. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>缅甸语</source>
        <translation>Birmaans</translation>
    </message>
    <message>
        <source>编码失败：</source>
        <translation>Coderen mislukt: </translation>
    </message>
    <message>
        <source>编码失败：%@</source>
        <translation>Coderen mislukt: %@</translation>
    </message>
    <message>
        <source>缺少文字识别的语言数据。请安装 Debian 软件包 %@。</source>
        <translation>De tekstherkenningsgegevens voor deze taal ontbreken. Installeer het Debian-pakket %@.</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Vertalen</translation>
    </message>
    <message>
        <source>翻译完成。</source>
        <translation>Vertaling voltooid.</translation>
    </message>
    <message>
        <source>翻译屏幕区域…</source>
        <translation>Schermgebied vertalen…</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>Vertaalmachine</translation>
    </message>
    <message>
        <source>翻译窗口保持置顶</source>
        <translation>Vertaalvenster altijd op de voorgrond houden</translation>
    </message>
    <message>
        <source>翻译设置已更改，请按当前设置重新翻译。</source>
        <translation>Vertaalinstellingen gewijzigd. Vertaal opnieuw met de huidige instellingen.</translation>
    </message>
    <message>
        <source>翻译选中文字</source>
        <translation>Geselecteerde tekst vertalen</translation>
    </message>
    <message>
        <source>翻译选区</source>
        <translation>Selectie vertalen</translation>
    </message>
    <message>
        <source>自动下载并安装更新</source>
        <translation>Updates automatisch downloaden en installeren</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>Automatisch controleren op updates</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>Automatisch detecteren</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>Automatisch herkennen</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>苹果内置翻译</source>
        <translation>Offline systeemvertaling (Apertium)</translation>
    </message>
    <message>
        <source>苹果内置翻译 · 首次使用可能需要下载语言资源</source>
        <translation>Offline systeemvertaling (Apertium) · taalparen worden als systeempakketten geïnstalleerd</translation>
    </message>
    <message>
        <source>苹果的语言选项来自本机系统；首次使用可能需要下载语言资源。混元的语言质量需按实际文本检查。</source>
        <translation>De talen van de systeemvertaalmachine zijn de Apertium-taalparen die op deze computer zijn geïnstalleerd. Controleer de kwaliteit van Hunyuan met uw eigen teksten.</translation>
    </message>
    <message>
        <source>苹果翻译不支持此语言组合，或原文与目标语言相同。请调整语言设置。</source>
        <translation>De systeemvertaling (Apertium) ondersteunt dit taalpaar niet, of de bron- en doeltaal zijn hetzelfde. Pas de taalinstellingen aan.</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Filipijns</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Portugees</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>识别已取消。</source>
        <translation>Herkenning geannuleerd.</translation>
    </message>
    <message>
        <source>识别结果可能有误，请核对原文后点击翻译。</source>
        <translation>De herkende tekst kan fouten bevatten. Controleer hem en klik dan op ‘Vertalen’.</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>译为</source>
        <translation>Vertalen naar</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Vertaling</translation>
    </message>
    <message>
        <source>译文将显示在这里</source>
        <translation>Hier verschijnt de vertaling</translation>
    </message>
    <message>
        <source>请先下载 Hy-MT2 Q4 模型，再开始翻译。</source>
        <translation>Download eerst het Hy-MT2 Q4-model en begin dan met vertalen.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>Selecteer tekst in de app en klik daarna op het Tolvi-pictogram in het systeemvak van het paneel.</translation>
    </message>
    <message>
        <source>请输入非空原文。</source>
        <translation>Voer brontekst in.</translation>
    </message>
    <message>
        <source>请输入非空文本，并至少运行一次。</source>
        <translation>Voer tekst in en voer de test minstens één keer uit.</translation>
    </message>
    <message>
        <source>读取已取消。</source>
        <translation>Lezen geannuleerd.</translation>
    </message>
    <message>
        <source>读取期间来源应用或剪贴板发生变化，已停止读取。请回到原应用重新选中文字。</source>
        <translation>De bron-app of het klembord is tijdens het lezen gewijzigd, daarom is het lezen gestopt. Ga terug naar de app en selecteer de tekst opnieuw.</translation>
    </message>
    <message>
        <source>读取选区后自动翻译</source>
        <translation>Automatisch vertalen na het lezen van de selectie</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Vietnamees</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>跳过此版本</source>
        <translation>Deze versie overslaan</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Software-update</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Toegankelijkheid</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Invoer</translation>
    </message>
    <message>
        <source>运行失败：</source>
        <translation>Uitvoeren mislukt: </translation>
    </message>
    <message>
        <source>运行失败：%@</source>
        <translation>Uitvoeren mislukt: %@</translation>
    </message>
    <message>
        <source>退出 Tolvi</source>
        <translation>Tolvi afsluiten</translation>
    </message>
    <message>
        <source>选中的原文</source>
        <translation>Geselecteerde tekst</translation>
    </message>
    <message>
        <source>选区已读取，点击翻译开始。</source>
        <translation>Selectie gelezen. Klik op ‘Vertalen’ om te beginnen.</translation>
    </message>
    <message>
        <source>选区翻译</source>
        <translation>Selectievertaling</translation>
    </message>
    <message>
        <source>选区翻译快捷键</source>
        <translation>Sneltoets voor selectievertaling</translation>
    </message>
    <message>
        <source>重新启动 Tolvi 后即可使用新版本。</source>
        <translation>Start Tolvi opnieuw om de nieuwe versie te gebruiken.</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>Opnieuw controleren</translation>
    </message>
    <message>
        <source>重新检测权限</source>
        <translation>Machtiging opnieuw controleren</translation>
    </message>
    <message>
        <source>重新读取选区</source>
        <translation>Selectie opnieuw lezen</translation>
    </message>
    <message>
        <source>重新选择屏幕区域</source>
        <translation>Ander gebied kiezen</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>Privacybeleid</translation>
    </message>
    <message>
        <source>需要辅助功能权限。请点“打开辅助功能设置”，在系统设置中启用 Tolvi，然后回原应用重新选中文字。</source>
        <translation>Toegankelijkheidstoegang is vereist. Klik op ‘Toegankelijkheidsinstellingen openen’, schakel ondersteunende technologieën in voor Tolvi, ga daarna terug naar de app en selecteer de tekst opnieuw.</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Koreaans</translation>
    </message>
    <message>
        <source>首次使用需要下载。完成后可离线翻译，测试时模型运行内存约 2.5 GB，实际用量可能变化。</source>
        <translation>Voor het eerste gebruik is een download nodig. Daarna kunt u offline vertalen. Bij tests gebruikte het model ongeveer 2,5 GB geheugen; het werkelijke gebruik kan afwijken.</translation>
    </message>
    <message>
        <source>马拉地语</source>
        <translation>Marathi</translation>
    </message>
    <message>
        <source>马来语</source>
        <translation>Maleis</translation>
    </message>
    <message>
        <source>高棉语</source>
        <translation>Khmer</translation>
    </message>
    <message>
        <source>默认关闭。开启后，仅发送崩溃类型、App 与 macOS 版本、芯片架构及应用代码堆栈位置。</source>
        <translation>Standaard uit. Indien ingeschakeld, worden alleen het type crash, de versies van de app en Linux, de processorarchitectuur en de posities in de aanroepstack van de app-code verzonden.</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>Standaardvertaalmachine</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再按 %@。</source>
        <translation>Selecteer tekst in de app en druk daarna op %@.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再从主窗口的“翻译”菜单选择“翻译选中文字”。</source>
        <translation>Selecteer tekst in de app en kies daarna „Geselecteerde tekst vertalen” in het menu „Vertalen” van het hoofdvenster.</translation>
    </message>
    <message>
        <source>另一个 Tolvi 正在下载这个模型。</source>
        <translation>Een andere Tolvi downloadt dit model al.</translation>
    </message>
    <message>
        <source>下载中断：连接长时间没有收到数据。已下载的部分已保留，可继续下载。</source>
        <translation>Download onderbroken: er kwamen lange tijd geen gegevens binnen. Het al gedownloade deel is bewaard; u kunt verdergaan.</translation>
    </message>
    <message>
        <source>下载中断。已下载的部分已保留，可继续下载。</source>
        <translation>Download onderbroken. Het al gedownloade deel is bewaard; u kunt verdergaan.</translation>
    </message>
    <message>
        <source>下载已暂停，已下载的部分已保留，可继续下载。</source>
        <translation>Download gepauzeerd. Het al gedownloade deel is bewaard; u kunt verdergaan.</translation>
    </message>
    <message>
        <source>继续下载（已下载 %@）</source>
        <translation>Download hervatten (%@ gedownload)</translation>
    </message>
    <message>
        <source>删除已下载的部分</source>
        <translation>Gedownloade deel verwijderen</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余不到 1 分钟</source>
        <translation>%@/s · nog minder dan 1 minuut</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余约 %lld 分钟</source>
        <translation>%@/s · nog ongeveer %lld min</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：请先下载或导入 Hy-MT2 Q4 模型。</source>
        <translation>Herformuleren vereist een lokaal model dat hier kan draaien: download of importeer eerst het Hy-MT2 Q4-model.</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：此安装未附带本地运行时，也没有找到系统的 llama-server（%@）。</source>
        <translation>Herformuleren vereist een lokaal model dat hier kan draaien: deze installatie heeft geen lokale runtime en de llama-server van het systeem (%@) is niet gevonden.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。</source>
        <translation>De desktop (of een andere toepassing) gebruikt Ctrl+Alt+T al; veel desktops openen er een terminal mee. Kies in plaats daarvan Ctrl+Alt+Spatie.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。</source>
        <translation>De desktop (of een andere toepassing) gebruikt Ctrl+Alt+Spatie al. Kies in plaats daarvan Ctrl+Alt+T.</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。下载 Hy-MT2 Q4 模型后，可用本地模型翻译：</source>
        <translation>Offline systeemvertaling (Apertium) ondersteunt de gekozen talen niet. Download het model Hy-MT2 Q4 om ze met het lokale model te vertalen:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。本地模型 Hy-MT2 Q4 可以翻译：</source>
        <translation>Offline systeemvertaling (Apertium) ondersteunt de gekozen talen niet. Het lokale model Hy-MT2 Q4 kan ze vertalen:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。请选择它支持的语言：</source>
        <translation>Offline systeemvertaling (Apertium) ondersteunt de gekozen talen niet. Kies talen die het ondersteunt:</translation>
    </message>
    <message>
        <source>改用本地模型翻译</source>
        <translation>Vertalen met het lokale model</translation>
    </message>
</context>
</TS>
