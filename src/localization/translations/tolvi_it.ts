<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Localizable</name>
    <message>
        <source> · 系统选区</source>
        <translation> · Selezione di sistema</translation>
    </message>
    <message>
        <source> · 自动复制选区（已更新剪贴板）</source>
        <translation> · Selezione copiata automaticamente (appunti aggiornati)</translation>
    </message>
    <message>
        <source>%.0f 毫秒</source>
        <translation>%.0f ms</translation>
    </message>
    <message>
        <source>%@ · 系统选区</source>
        <translation>%@ · Selezione di sistema</translation>
    </message>
    <message>
        <source>%@ · 自动复制选区（已更新剪贴板）</source>
        <translation>%@ · Selezione copiata automaticamente (appunti aggiornati)</translation>
    </message>
    <message>
        <source>%@（此安装未附带）</source>
        <translation>%@ (non incluso in questa installazione)</translation>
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
        <translation>1. Apri la pagina Accessibilità nelle impostazioni del desktop.
2. Attiva le tecnologie assistive affinché Tolvi possa leggere il testo selezionato.
3. Se Tolvi non riesce ancora a leggere il testo, esci dalla sessione e accedi di nuovo.</translation>
    </message>
    <message>
        <source>Another Tolvi instance is using the local model. Quit it and retry.</source>
        <translation>Un’altra istanza di Tolvi sta usando il modello locale. Chiudila e riprova.</translation>
    </message>
    <message>
        <source>Cannot check the local model port.</source>
        <translation>Impossibile controllare la porta del modello locale.</translation>
    </message>
    <message>
        <source>Cannot generate local runtime credentials.</source>
        <translation>Impossibile generare le credenziali dell’ambiente di esecuzione locale.</translation>
    </message>
    <message>
        <source>Cannot open the local runtime lock.</source>
        <translation>Impossibile aprire il file di blocco dell’ambiente di esecuzione locale.</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Informale</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formale</translation>
    </message>
    <message>
        <source>JSON 已导出。</source>
        <translation>JSON esportato.</translation>
    </message>
    <message>
        <source>Local Hy-MT2 is not ready. Open Settings and start the local model.</source>
        <translation>Hy-MT2 locale non è pronto. Apri le Impostazioni e avvia il modello locale.</translation>
    </message>
    <message>
        <source>Local model did not become ready within 120 seconds.</source>
        <translation>Il modello locale non è stato pronto entro 120 secondi.</translation>
    </message>
    <message>
        <source>Local model did not stop. Quit Tolvi and try again.</source>
        <translation>Il modello locale non si è arrestato. Esci da Tolvi e riprova.</translation>
    </message>
    <message>
        <source>Local model exited during startup. See hymt-server.log in Tolvi's data folder.</source>
        <translation>Il modello locale è terminato durante l’avvio. Consulta hymt-server.log nella cartella dei dati di Tolvi.</translation>
    </message>
    <message>
        <source>Packaged runtime signature verification failed. Please reinstall Tolvi.</source>
        <translation>Verifica della firma dell’ambiente di esecuzione integrato non riuscita. Reinstalla Tolvi.</translation>
    </message>
    <message>
        <source>Packaged runtime verification failed. Please reinstall Tolvi.</source>
        <translation>Verifica dell’ambiente di esecuzione integrato non riuscita. Reinstalla Tolvi.</translation>
    </message>
    <message>
        <source>Proofreading</source>
        <translation>Correzione</translation>
    </message>
    <message>
        <source>Selected model is missing or failed checksum verification</source>
        <translation>Il modello selezionato è mancante o non ha superato la verifica della somma di controllo</translation>
    </message>
    <message>
        <source>The light model comes only with a packaged local runtime, which this installation does not have. Choose the Q4 model.</source>
        <translation>Il modello leggero è disponibile solo con un ambiente di esecuzione locale integrato, assente in questa installazione. Scegli il modello Q4.</translation>
    </message>
    <message>
        <source>The local model port is in use. Stop the other local model service and retry.</source>
        <translation>La porta del modello locale è già in uso. Arresta l’altro servizio del modello locale e riprova.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已下载并通过校验。</source>
        <translation>Tolvi %@ è stato scaricato e verificato.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已可用，当前版本为 %@。</source>
        <translation>Tolvi %@ è disponibile; hai la versione %@.</translation>
    </message>
    <message>
        <source>Tolvi %@ 是目前的最新版本。</source>
        <translation>Tolvi %@ è la versione più recente disponibile.</translation>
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
        <translation>Ctrl+Alt+Spazio</translation>
    </message>
    <message>
        <source>⌃⌥T</source>
        <translation>Ctrl+Alt+T</translation>
    </message>
    <message>
        <source>下载已取消，可重新下载。</source>
        <translation>Download annullato. Puoi scaricarlo di nuovo.</translation>
    </message>
    <message>
        <source>下载模型（1.13 GB）</source>
        <translation>Scarica modello (1,13 GB)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Cinese</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Ucraino</translation>
    </message>
    <message>
        <source>乌尔都语</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>Inverti lingue</translation>
    </message>
    <message>
        <source>以后</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>以后提醒我</source>
        <translation>Ricordamelo più tardi</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>关于 Tolvi</source>
        <translation>Informazioni su Tolvi</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>准备好后可断网验证。首次使用可能需要下载语言资源。</source>
        <translation>Quando è pronto, puoi verificarlo offline. Al primo utilizzo potrebbe essere necessario scaricare risorse linguistiche.</translation>
    </message>
    <message>
        <source>刷新列表</source>
        <translation>Aggiorna elenco</translation>
    </message>
    <message>
        <source>匿名崩溃报告（可选）</source>
        <translation>Segnalazioni anonime degli arresti anomali (facoltative)</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>印尼语</source>
        <translation>Indonesiano</translation>
    </message>
    <message>
        <source>原始权重（保留）</source>
        <translation>Pesi originali (conservati)</translation>
    </message>
    <message>
        <source>原应用</source>
        <translation>App di origine</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>Testo originale</translation>
    </message>
    <message>
        <source>原文与译文字号</source>
        <translation>Dimensione del testo</translation>
    </message>
    <message>
        <source>原文语言</source>
        <translation>Lingua di origine</translation>
    </message>
    <message>
        <source>原文语言和目标语言相同，请选择不同的目标语言。</source>
        <translation>La lingua di origine e quella di destinazione coincidono. Scegli un’altra lingua di destinazione.</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>È disponibile una nuova versione di Tolvi</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>Annulla download</translation>
    </message>
    <message>
        <source>古吉拉特语</source>
        <translation>Gujarati</translation>
    </message>
    <message>
        <source>可用，未使用</source>
        <translation>Disponibile, non in uso</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>图片 · 识别语言：%@</source>
        <translation>Immagine · Lingua di riconoscimento: %@</translation>
    </message>
    <message>
        <source>图片太大，无法识别。</source>
        <translation>L’immagine è troppo grande per essere riconosciuta.</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>在 Finder 中显示模型</source>
        <translation>Mostra i modelli nel gestore di file</translation>
    </message>
    <message>
        <source>在原应用选中文字后按快捷键，即可打开翻译窗口。</source>
        <translation>Seleziona del testo in qualsiasi app e premi la scorciatoia da tastiera per aprire la finestra di traduzione.</translation>
    </message>
    <message>
        <source>在浏览器中查看发布说明</source>
        <translation>Visualizza le note di rilascio nel browser</translation>
    </message>
    <message>
        <source>复制润色结果</source>
        <translation>Copia testo riformulato</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>Copia traduzione</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>好</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>孟加拉语</source>
        <translation>Bengalese</translation>
    </message>
    <message>
        <source>安装更新</source>
        <translation>Installa aggiornamento</translation>
    </message>
    <message>
        <source>完成 %ld 条测量。导出 JSON 可查看每条原文和译文。</source>
        <translation>%ld misurazioni completate. Esporta il JSON per vedere ogni testo originale e la relativa traduzione.</translation>
    </message>
    <message>
        <source>实验性润色：使用 Hy-MT2，请检查原意。</source>
        <translation>Riformulazione sperimentale con Hy-MT2. Controlla che il significato non sia cambiato.</translation>
    </message>
    <message>
        <source>密码输入框中的内容不读取。</source>
        <translation>Il testo nei campi password non viene mai letto.</translation>
    </message>
    <message>
        <source>导入模型…</source>
        <translation>Importa modello…</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>Esporta JSON</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>Esportazione non riuscita: </translation>
    </message>
    <message>
        <source>导出失败：%@</source>
        <translation>Esportazione non riuscita: %@</translation>
    </message>
    <message>
        <source>将 GGUF 模型拖到这里</source>
        <translation>Trascina qui i modelli GGUF</translation>
    </message>
    <message>
        <source>尚未授权</source>
        <translation>Non concessa</translation>
    </message>
    <message>
        <source>尚未检测</source>
        <translation>Non verificata</translation>
    </message>
    <message>
        <source>屏幕区域 · 识别语言：%@</source>
        <translation>Area dello schermo · Lingua di riconoscimento: %@</translation>
    </message>
    <message>
        <source>屏幕区域翻译快捷键</source>
        <translation>Scorciatoia per tradurre un’area dello schermo</translation>
    </message>
    <message>
        <source>已导入，尚未接入运行时</source>
        <translation>Importato, non ancora usato dall’ambiente di esecuzione</translation>
    </message>
    <message>
        <source>已找到本地模型，启用时会校验。</source>
        <translation>Modello locale trovato. Verrà verificato all’avvio.</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>Concessa</translation>
    </message>
    <message>
        <source>已是最新版本</source>
        <translation>Hai la versione più recente</translation>
    </message>
    <message>
        <source>希伯来语</source>
        <translation>Ebraico</translation>
    </message>
    <message>
        <source>帮助与隐私</source>
        <translation>Aiuto e privacy</translation>
    </message>
    <message>
        <source>应用更新渠道尚未配置；当前使用本机编译版本。</source>
        <translation>Nessun canale di aggiornamento configurato; questa è una versione compilata localmente.</translation>
    </message>
    <message>
        <source>开启前此提示会一直保留；授权后自动检测。</source>
        <translation>Questo avviso resta visibile finché non viene concesso l’accesso; il controllo viene ripetuto automaticamente.</translation>
    </message>
    <message>
        <source>开启辅助功能，才能翻译其他应用的选中文字</source>
        <translation>Attiva l’accessibilità per tradurre il testo selezionato in altre app</translation>
    </message>
    <message>
        <source>引擎返回了空译文，未生成成功报告。</source>
        <translation>Il motore ha restituito una traduzione vuota. Non è stato generato alcun rapporto di successo.</translation>
    </message>
    <message>
        <source>当前使用</source>
        <translation>In uso</translation>
    </message>
    <message>
        <source>当前语言不可用</source>
        <translation>Lingua attuale non disponibile</translation>
    </message>
    <message>
        <source>待发送报告超过 7 天后，会在应用下次处理报告时丢弃；关闭后取消发送并删除待发送报告，已送达的报告无法撤回。网络服务会处理 IP 地址，但不会将其存入报告或访问日志。</source>
        <translation>Le segnalazioni in sospeso più vecchie di 7 giorni vengono eliminate la volta successiva in cui l’app elabora le segnalazioni. Disattivando questa opzione, l’invio viene annullato e le segnalazioni in sospeso vengono eliminate; le segnalazioni già inviate non possono essere ritirate. Il servizio di rete elabora gli indirizzi IP, ma non li memorizza nelle segnalazioni né nei registri di accesso.</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>快捷键可能被其他应用占用（%ld），请换一个。</source>
        <translation>La scorciatoia da tastiera potrebbe essere già usata da un’altra app (%ld). Scegline un’altra.</translation>
    </message>
    <message>
        <source>快捷键监听不可用。</source>
        <translation>La scorciatoia da tastiera non è disponibile.</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>打开辅助功能设置</source>
        <translation>Apri impostazioni di accessibilità</translation>
    </message>
    <message>
        <source>报告发送已关闭，但无法删除本地待发送报告。请检查本机文件权限后重启应用重试。</source>
        <translation>L’invio delle segnalazioni è disattivato, ma non è stato possibile eliminare le segnalazioni locali in sospeso. Controlla i permessi dei file, quindi riavvia l’app e riprova.</translation>
    </message>
    <message>
        <source>报告绝不包含原文、译文、选中的文字、剪贴板内容、电子邮件地址、设备标识符、用户名或文件路径。</source>
        <translation>Le segnalazioni non contengono mai testo originale, traduzioni, testo selezionato, contenuto degli appunti, indirizzi email, identificatori del dispositivo, nomi utente o percorsi di file.</translation>
    </message>
    <message>
        <source>拖动鼠标框选要翻译的文字 · Enter 选择整个屏幕 · Esc 取消</source>
        <translation>Trascina sul testo da tradurre · Invio: tutto lo schermo · Esc: annulla</translation>
    </message>
    <message>
        <source>按快捷键后拖动鼠标框选屏幕上的文字，即可识别并翻译，适用于图片和无法选中的文字。</source>
        <translation>Premi la scorciatoia, poi trascina sul testo sullo schermo per riconoscerlo e tradurlo: per immagini e testo che non si può selezionare.</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Ceco</translation>
    </message>
    <message>
        <source>操作与启动</source>
        <translation>Comportamento e avvio</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>Operazione non riuscita</translation>
    </message>
    <message>
        <source>文字已识别，点击翻译开始。</source>
        <translation>Testo riconosciuto. Fai clic su «Traduci» per iniziare.</translation>
    </message>
    <message>
        <source>文字识别引擎无法加载语言数据。请重新安装 tesseract-ocr 的语言数据软件包。</source>
        <translation>Il motore di riconoscimento del testo non è riuscito a caricare i dati della lingua. Reinstalla i pacchetti dei dati linguistici di tesseract-ocr.</translation>
    </message>
    <message>
        <source>文字识别超时。请选择较小的区域后再试。</source>
        <translation>Il riconoscimento del testo ha richiesto troppo tempo. Scegli un’area più piccola e riprova.</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>Impossibile acquisire lo schermo.</translation>
    </message>
    <message>
        <source>无法更改登录启动：</source>
        <translation>Impossibile modificare l’avvio all’accesso: </translation>
    </message>
    <message>
        <source>无法更改登录启动：%@</source>
        <translation>Impossibile modificare l’avvio all’accesso: %@</translation>
    </message>
    <message>
        <source>无法保存设置：</source>
        <translation>Impossibile salvare le impostazioni: </translation>
    </message>
    <message>
        <source>无法保存设置：%@</source>
        <translation>Impossibile salvare le impostazioni: %@</translation>
    </message>
    <message>
        <source>无法监听快捷键（%ld）。</source>
        <translation>Impossibile rilevare la scorciatoia da tastiera (%ld).</translation>
    </message>
    <message>
        <source>无法读取这张图片。</source>
        <translation>Impossibile leggere questa immagine.</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>Mostra finestra principale</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>更新已交给系统的软件安装程序。</source>
        <translation>L’aggiornamento è stato affidato al programma di installazione software del desktop.</translation>
    </message>
    <message>
        <source>更新已准备好安装</source>
        <translation>Pronto per l’installazione</translation>
    </message>
    <message>
        <source>更新已安装</source>
        <translation>Aggiornamento installato</translation>
    </message>
    <message>
        <source>本地存在同名模型，请移走后重试下载。</source>
        <translation>Esiste già un modello con lo stesso nome. Spostalo altrove e scaricalo di nuovo.</translation>
    </message>
    <message>
        <source>本地模型</source>
        <translation>Modelli locali</translation>
    </message>
    <message>
        <source>本机推理服务返回 HTTP %ld，未生成成功报告。</source>
        <translation>Il servizio di inferenza locale ha restituito HTTP %ld. Non è stato generato alcun rapporto di successo.</translation>
    </message>
    <message>
        <source>本机服务的模型与 所选 Hy-MT2 模型不符，已停止翻译。</source>
        <translation>Il servizio locale esegue un modello diverso dal modello Hy-MT2 selezionato. La traduzione è stata interrotta.</translation>
    </message>
    <message>
        <source>本机离线识别，图像不会离开这台电脑</source>
        <translation>Riconoscimento offline: l’immagine non lascia mai questo computer</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Autorizzazioni</translation>
    </message>
    <message>
        <source>查看模型文件</source>
        <translation>Mostra file del modello</translation>
    </message>
    <message>
        <source>校验失败：请将这个模型文件移出模型文件夹，刷新后重新下载。</source>
        <translation>Verifica non riuscita: sposta questo file del modello fuori dalla cartella dei modelli, aggiorna l’elenco e scaricalo di nuovo.</translation>
    </message>
    <message>
        <source>桌面已绑定：%@</source>
        <translation>Assegnata dal desktop: %@</translation>
    </message>
    <message>
        <source>桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。</source>
        <translation>Il desktop ha rifiutato la schermata. Consenti a Tolvi di acquisire schermate nelle impostazioni della privacy del desktop, poi riprova.</translation>
    </message>
    <message>
        <source>桌面未绑定快捷键。请重新选择快捷键，或在桌面的键盘设置中设置。</source>
        <translation>Il desktop non ha assegnato la scorciatoia da tastiera. Sceglila di nuovo oppure configurala nelle impostazioni della tastiera del desktop.</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>Controlla aggiornamenti…</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>模型下载失败，请检查网络后重试。</source>
        <translation>Download del modello non riuscito. Controlla la connessione di rete e riprova.</translation>
    </message>
    <message>
        <source>模型已下载，可开始翻译。</source>
        <translation>Il modello è stato scaricato. Puoi iniziare a tradurre.</translation>
    </message>
    <message>
        <source>模型文件大小不正确，请重新下载。</source>
        <translation>Il file del modello ha una dimensione errata. Scaricalo di nuovo.</translation>
    </message>
    <message>
        <source>模型文件约 %@；运行内存另计。登录启动应用不会自动启动模型服务。</source>
        <translation>Il file del modello occupa circa %@, a cui si aggiunge la memoria necessaria per eseguirlo. L’avvio dell’app all’accesso non avvia il servizio del modello.</translation>
    </message>
    <message>
        <source>模型更新需验证新权重和推理运行时的兼容性，当前固定使用已验证的 %@ 版本。</source>
        <translation>Gli aggiornamenti del modello richiedono di verificare i nuovi pesi con l’ambiente di inferenza; per ora viene usata la versione verificata %@.</translation>
    </message>
    <message>
        <source>模型未正常结束输出，可能达到长度限制；未记录为成功翻译。</source>
        <translation>Il modello non ha completato l’output normalmente, forse a causa del limite di lunghezza. Il risultato non viene registrato come traduzione riuscita.</translation>
    </message>
    <message>
        <source>模型校验失败，请重新下载。</source>
        <translation>Verifica del modello non riuscita. Scaricalo di nuovo.</translation>
    </message>
    <message>
        <source>模型返回了空译文，未记录为成功翻译。</source>
        <translation>Il modello ha restituito una traduzione vuota. Il risultato non viene registrato come traduzione riuscita.</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>Download dell’aggiornamento in corso…</translation>
    </message>
    <message>
        <source>正在下载模型…</source>
        <translation>Download del modello in corso…</translation>
    </message>
    <message>
        <source>正在从原应用获取文字</source>
        <translation>Recupero del testo dall’app di origine</translation>
    </message>
    <message>
        <source>正在准备翻译引擎</source>
        <translation>Preparazione del motore di traduzione</translation>
    </message>
    <message>
        <source>正在准备语言资源并运行…</source>
        <translation>Preparazione delle risorse linguistiche ed esecuzione in corso…</translation>
    </message>
    <message>
        <source>正在安装更新…</source>
        <translation>Installazione dell’aggiornamento in corso…</translation>
    </message>
    <message>
        <source>正在校验更新…</source>
        <translation>Verifica dell’aggiornamento in corso…</translation>
    </message>
    <message>
        <source>正在校验模型…</source>
        <translation>Verifica del modello in corso…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>Ricerca di aggiornamenti in corso…</translation>
    </message>
    <message>
        <source>正在检查本机模型并翻译…</source>
        <translation>Verifica del modello locale e traduzione in corso…</translation>
    </message>
    <message>
        <source>正在润色原文</source>
        <translation>Riformulazione del testo originale</translation>
    </message>
    <message>
        <source>正在生成译文</source>
        <translation>Generazione della traduzione</translation>
    </message>
    <message>
        <source>正在获取选中文字…</source>
        <translation>Recupero del testo selezionato…</translation>
    </message>
    <message>
        <source>正在识别文字</source>
        <translation>Riconoscimento del testo</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>Riconoscimento del testo…</translation>
    </message>
    <message>
        <source>正在读取原应用的选中文字…</source>
        <translation>Lettura del testo selezionato nell’app di origine…</translation>
    </message>
    <message>
        <source>正在读取选中文字…</source>
        <translation>Lettura del testo selezionato…</translation>
    </message>
    <message>
        <source>正在读取选区</source>
        <translation>Lettura della selezione</translation>
    </message>
    <message>
        <source>此安装未附带 1.25-bit 轻量模型，只能使用 Q4 模型：下载或导入后，由系统的 llama-server（%@）运行。</source>
        <translation>Questa installazione non include il modello leggero a 1,25 bit, quindi è possibile eseguire solo il modello Q4: una volta scaricato o importato, viene eseguito dal llama-server di sistema (%@).</translation>
    </message>
    <message>
        <source>此应用尚未开放所选的 Hy-MT2 目标语言。</source>
        <translation>Questa app non offre ancora la lingua di destinazione Hy-MT2 selezionata.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译屏幕区域”操作或命令 tolvi --translate-region 设置快捷键。</source>
        <translation>Questo desktop non fornisce scorciatoie da tastiera globali alle app. Nelle impostazioni della tastiera del desktop, assegna una scorciatoia all’azione «Traduci un’area dello schermo» o al comando tolvi --translate-region.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。</source>
        <translation>Questo desktop non fornisce scorciatoie da tastiera globali alle app. Nelle impostazioni della tastiera del desktop, assegna una scorciatoia all’azione «Traduci il testo selezionato» o al comando tolvi --translate-selection.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供屏幕截图，无法翻译屏幕区域。</source>
        <translation>Questo desktop non consente alle app di acquisire schermate, quindi non è possibile tradurre un’area dello schermo.</translation>
    </message>
    <message>
        <source>没有可读取的来源应用。请回到原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>Non c’è nessuna app di origine da cui leggere. Torna all’app, seleziona del testo, quindi fai clic sull’icona di Tolvi nell’area di notifica del pannello.</translation>
    </message>
    <message>
        <source>没有识别出文字。</source>
        <translation>Nessun testo riconosciuto.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。此桌面不允许自动复制：请在支持辅助功能的应用中选中文字，或复制文字后在主窗口中翻译。</source>
        <translation>Non è stato letto alcun testo selezionato. Questo desktop non consente la copia automatica: seleziona il testo in un’app che supporta l’accessibilità, oppure copialo e traducilo nella finestra principale.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。</source>
        <translation>Non è stato letto alcun testo selezionato. L’app potrebbe non rendere disponibile la propria selezione o non rispondere alla copia automatica. Seleziona di nuovo il testo e riprova.</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Polacco</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Persiano</translation>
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
        <translation>Thailandese</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>润色目前支持中文和英文，请输入完整句子。</source>
        <translation>Per ora la riformulazione supporta il cinese e l’inglese. Inserisci frasi complete.</translation>
    </message>
    <message>
        <source>润色结果</source>
        <translation>Testo riformulato</translation>
    </message>
    <message>
        <source>润色风格</source>
        <translation>Stile di riformulazione</translation>
    </message>
    <message>
        <source>润色（实验性）</source>
        <translation>Riformula (sperimentale)</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>混元 Hy-MT2 · 本机模型</source>
        <translation>Hunyuan Hy-MT2 · Modello locale</translation>
    </message>
    <message>
        <source>混元模型</source>
        <translation>Modello Hunyuan</translation>
    </message>
    <message>
        <source>混元模型已停止</source>
        <translation>Modello Hunyuan arrestato</translation>
    </message>
    <message>
        <source>混元模型已启动</source>
        <translation>Modello Hunyuan avviato</translation>
    </message>
    <message>
        <source>混元模型未就绪</source>
        <translation>Modello Hunyuan non pronto</translation>
    </message>
    <message>
        <source>混元模型未运行</source>
        <translation>Modello Hunyuan non in esecuzione</translation>
    </message>
    <message>
        <source>混元模型运行中</source>
        <translation>Modello Hunyuan in esecuzione</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>版本与更新</source>
        <translation>Versione e aggiornamenti</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Lingua dell’interfaccia</translation>
    </message>
    <message>
        <source>登录时启动应用</source>
        <translation>Avvia all’accesso</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>Lingua di destinazione</translation>
    </message>
    <message>
        <source>目标语言已切换。</source>
        <translation>Lingua di destinazione cambiata.</translation>
    </message>
    <message>
        <source>离线桌面翻译。</source>
        <translation>Traduzione offline per il desktop.</translation>
    </message>
    <message>
        <source>立即安装</source>
        <translation>Installa ora</translation>
    </message>
    <message>
        <source>等待系统批准，请在登录项中允许此应用。</source>
        <translation>In attesa dell’approvazione del sistema. Consenti questa app tra le applicazioni di avvio automatico.</translation>
    </message>
    <message>
        <source>等待译文</source>
        <translation>In attesa della traduzione</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>Cinese (semplificato)</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Cinese (tradizionale)</translation>
    </message>
    <message>
        <source>结果可能改变了原意，已拦截。请重试。</source>
        <translation>Il risultato potrebbe aver cambiato il significato ed è stato bloccato. Riprova.</translation>
    </message>
    <message>
        <source>缅甸语</source>
        <translation>Birmano</translation>
    </message>
    <message>
        <source>编码失败：</source>
        <translation>Codifica non riuscita: </translation>
    </message>
    <message>
        <source>编码失败：%@</source>
        <translation>Codifica non riuscita: %@</translation>
    </message>
    <message>
        <source>缺少文字识别的语言数据。请安装 Debian 软件包 %@。</source>
        <translation>Mancano i dati di riconoscimento del testo per questa lingua. Installa il pacchetto Debian %@.</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Traduci</translation>
    </message>
    <message>
        <source>翻译完成。</source>
        <translation>Traduzione completata.</translation>
    </message>
    <message>
        <source>翻译屏幕区域…</source>
        <translation>Traduci un’area dello schermo…</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>Motore di traduzione</translation>
    </message>
    <message>
        <source>翻译窗口保持置顶</source>
        <translation>Mantieni la finestra di traduzione in primo piano</translation>
    </message>
    <message>
        <source>翻译设置已更改，请按当前设置重新翻译。</source>
        <translation>Le impostazioni di traduzione sono cambiate. Traduci di nuovo con le impostazioni attuali.</translation>
    </message>
    <message>
        <source>翻译选中文字</source>
        <translation>Traduci il testo selezionato</translation>
    </message>
    <message>
        <source>翻译选区</source>
        <translation>Traduci selezione</translation>
    </message>
    <message>
        <source>自动下载并安装更新</source>
        <translation>Scarica e installa automaticamente gli aggiornamenti</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>Controlla automaticamente gli aggiornamenti</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>Rileva automaticamente</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>Rilevamento automatico</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>苹果内置翻译</source>
        <translation>Traduzione offline di sistema (Apertium)</translation>
    </message>
    <message>
        <source>苹果内置翻译 · 首次使用可能需要下载语言资源</source>
        <translation>Traduzione offline di sistema (Apertium) · le coppie di lingue vengono installate come pacchetti di sistema</translation>
    </message>
    <message>
        <source>苹果的语言选项来自本机系统；首次使用可能需要下载语言资源。混元的语言质量需按实际文本检查。</source>
        <translation>Le lingue del motore di sistema sono le coppie di lingue Apertium installate su questo computer. Valuta la qualità di Hunyuan sui tuoi testi.</translation>
    </message>
    <message>
        <source>苹果翻译不支持此语言组合，或原文与目标语言相同。请调整语言设置。</source>
        <translation>La traduzione di sistema (Apertium) non supporta questa coppia di lingue, oppure la lingua di origine e quella di destinazione coincidono. Modifica le impostazioni della lingua.</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Filippino</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>识别已取消。</source>
        <translation>Riconoscimento annullato.</translation>
    </message>
    <message>
        <source>识别结果可能有误，请核对原文后点击翻译。</source>
        <translation>Il testo riconosciuto potrebbe contenere errori. Controllalo, poi fai clic su «Traduci».</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>译为</source>
        <translation>Traduci in</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Traduzione</translation>
    </message>
    <message>
        <source>译文将显示在这里</source>
        <translation>La traduzione viene visualizzata qui</translation>
    </message>
    <message>
        <source>请先下载 Hy-MT2 Q4 模型，再开始翻译。</source>
        <translation>Scarica prima il modello Hy-MT2 Q4, poi inizia a tradurre.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>Seleziona del testo nell’app, quindi fai clic sull’icona di Tolvi nell’area di notifica del pannello.</translation>
    </message>
    <message>
        <source>请输入非空原文。</source>
        <translation>Inserisci il testo da tradurre.</translation>
    </message>
    <message>
        <source>请输入非空文本，并至少运行一次。</source>
        <translation>Inserisci del testo ed esegui almeno una volta.</translation>
    </message>
    <message>
        <source>读取已取消。</source>
        <translation>Lettura annullata.</translation>
    </message>
    <message>
        <source>读取期间来源应用或剪贴板发生变化，已停止读取。请回到原应用重新选中文字。</source>
        <translation>L’app di origine o gli appunti sono cambiati durante la lettura, che è stata quindi interrotta. Torna all’app e seleziona di nuovo il testo.</translation>
    </message>
    <message>
        <source>读取选区后自动翻译</source>
        <translation>Traduci automaticamente dopo la lettura della selezione</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Come il sistema</translation>
    </message>
    <message>
        <source>跳过此版本</source>
        <translation>Salta questa versione</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Accessibilità</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>运行失败：</source>
        <translation>Esecuzione non riuscita: </translation>
    </message>
    <message>
        <source>运行失败：%@</source>
        <translation>Esecuzione non riuscita: %@</translation>
    </message>
    <message>
        <source>退出 Tolvi</source>
        <translation>Esci da Tolvi</translation>
    </message>
    <message>
        <source>选中的原文</source>
        <translation>Testo selezionato</translation>
    </message>
    <message>
        <source>选区已读取，点击翻译开始。</source>
        <translation>Selezione letta. Fai clic su «Traduci» per iniziare.</translation>
    </message>
    <message>
        <source>选区翻译</source>
        <translation>Traduzione della selezione</translation>
    </message>
    <message>
        <source>选区翻译快捷键</source>
        <translation>Scorciatoia per tradurre la selezione</translation>
    </message>
    <message>
        <source>重新启动 Tolvi 后即可使用新版本。</source>
        <translation>Riavvia Tolvi per usare la nuova versione.</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>Verifica di nuovo</translation>
    </message>
    <message>
        <source>重新检测权限</source>
        <translation>Verifica di nuovo l’autorizzazione</translation>
    </message>
    <message>
        <source>重新读取选区</source>
        <translation>Rileggi la selezione</translation>
    </message>
    <message>
        <source>重新选择屏幕区域</source>
        <translation>Scegli un’altra area</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Arabo</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>需要辅助功能权限。请点“打开辅助功能设置”，在系统设置中启用 Tolvi，然后回原应用重新选中文字。</source>
        <translation>È necessaria l’autorizzazione di accessibilità. Fai clic su «Apri impostazioni di accessibilità», attiva le tecnologie assistive per Tolvi, quindi torna all’app e seleziona di nuovo il testo.</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>首次使用需要下载。完成后可离线翻译，测试时模型运行内存约 2.5 GB，实际用量可能变化。</source>
        <translation>Al primo utilizzo è necessario un download. In seguito puoi tradurre offline. Nei test il modello ha usato circa 2,5 GB di memoria; l’utilizzo effettivo può variare.</translation>
    </message>
    <message>
        <source>马拉地语</source>
        <translation>Marathi</translation>
    </message>
    <message>
        <source>马来语</source>
        <translation>Malese</translation>
    </message>
    <message>
        <source>高棉语</source>
        <translation>Khmer</translation>
    </message>
    <message>
        <source>默认关闭。开启后，仅发送崩溃类型、App 与 macOS 版本、芯片架构及应用代码堆栈位置。</source>
        <translation>Disattivato per impostazione predefinita. Se attivato, vengono inviati solo il tipo di arresto anomalo, le versioni dell’app e di Linux, l’architettura del processore e le posizioni nello stack del codice dell’app.</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>Motore predefinito</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再按 %@。</source>
        <translation>Seleziona del testo nell’app, quindi premi %@.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再从主窗口的“翻译”菜单选择“翻译选中文字”。</source>
        <translation>Seleziona del testo nell’app, quindi scegli «Traduci il testo selezionato» dal menu «Traduci» della finestra principale.</translation>
    </message>
    <message>
        <source>另一个 Tolvi 正在下载这个模型。</source>
        <translation>Un'altra istanza di Tolvi sta scaricando questo modello.</translation>
    </message>
    <message>
        <source>下载中断：连接长时间没有收到数据。已下载的部分已保留，可继续下载。</source>
        <translation>Download interrotto: per molto tempo non sono arrivati dati. La parte già scaricata è stata conservata; puoi riprendere.</translation>
    </message>
    <message>
        <source>下载中断。已下载的部分已保留，可继续下载。</source>
        <translation>Download interrotto. La parte già scaricata è stata conservata; puoi riprendere.</translation>
    </message>
    <message>
        <source>下载已暂停，已下载的部分已保留，可继续下载。</source>
        <translation>Download in pausa. La parte già scaricata è stata conservata; puoi riprendere.</translation>
    </message>
    <message>
        <source>继续下载（已下载 %@）</source>
        <translation>Riprendi il download (%@ scaricati)</translation>
    </message>
    <message>
        <source>删除已下载的部分</source>
        <translation>Elimina la parte scaricata</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余不到 1 分钟</source>
        <translation>%@/s · meno di 1 minuto rimanente</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余约 %lld 分钟</source>
        <translation>%@/s · circa %lld min rimanenti</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：请先下载或导入 Hy-MT2 Q4 模型。</source>
        <translation>La riformulazione richiede un modello locale eseguibile: scarica o importa prima il modello Hy-MT2 Q4.</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：此安装未附带本地运行时，也没有找到系统的 llama-server（%@）。</source>
        <translation>La riformulazione richiede un modello locale eseguibile: questa installazione non include un runtime locale e il llama-server di sistema (%@) non è stato trovato.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。</source>
        <translation>Il desktop (o un'altra applicazione) usa già Ctrl+Alt+T; molti desktop aprono il terminale con questa combinazione. Scegli invece Ctrl+Alt+Spazio.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。</source>
        <translation>Il desktop (o un'altra applicazione) usa già Ctrl+Alt+Spazio. Scegli invece Ctrl+Alt+T.</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。下载 Hy-MT2 Q4 模型后，可用本地模型翻译：</source>
        <translation>Traduzione offline di sistema (Apertium) non supporta le lingue scelte. Scarica il modello Hy-MT2 Q4 per tradurle con il modello locale:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。本地模型 Hy-MT2 Q4 可以翻译：</source>
        <translation>Traduzione offline di sistema (Apertium) non supporta le lingue scelte. Il modello locale Hy-MT2 Q4 può tradurle:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。请选择它支持的语言：</source>
        <translation>Traduzione offline di sistema (Apertium) non supporta le lingue scelte. Scegli lingue che supporta:</translation>
    </message>
    <message>
        <source>改用本地模型翻译</source>
        <translation>Traduci con il modello locale</translation>
    </message>
</context>
</TS>
