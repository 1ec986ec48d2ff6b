<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Localizable</name>
    <message>
        <source> · 系统选区</source>
        <translation> · Sélection du système</translation>
    </message>
    <message>
        <source> · 自动复制选区（已更新剪贴板）</source>
        <translation> · Sélection copiée automatiquement (presse-papiers mis à jour)</translation>
    </message>
    <message>
        <source>%.0f 毫秒</source>
        <translation>%.0f ms</translation>
    </message>
    <message>
        <source>%@ · 系统选区</source>
        <translation>%@ · Sélection du système</translation>
    </message>
    <message>
        <source>%@ · 自动复制选区（已更新剪贴板）</source>
        <translation>%@ · Sélection copiée automatiquement (presse-papiers mis à jour)</translation>
    </message>
    <message>
        <source>%@（此安装未附带）</source>
        <translation>%@ (non inclus dans cette installation)</translation>
    </message>
    <message>
        <source>%ld 秒</source>
        <translation>%ld s</translation>
    </message>
    <message>
        <source>%lld pt</source>
        <translation>%lld pt</translation>
    </message>
    <message>
        <source>1. 打开系统设置的“辅助功能”页面。
2. 找到 Tolvi，打开右侧开关。
3. 若列表没有此应用，点击“＋”添加当前应用。</source>
        <translation>1. Ouvrez la page Accessibilité des paramètres de votre bureau.
2. Activez les technologies d’assistance pour que Tolvi puisse lire le texte sélectionné.
3. Si Tolvi ne parvient toujours pas à lire le texte, fermez votre session, puis rouvrez-la.</translation>
    </message>
    <message>
        <source>Another Tolvi instance is using the local model. Quit it and retry.</source>
        <translation>Une autre instance de Tolvi utilise le modèle local. Quittez-la et réessayez.</translation>
    </message>
    <message>
        <source>Cannot check the local model port.</source>
        <translation>Impossible de vérifier le port du modèle local.</translation>
    </message>
    <message>
        <source>Cannot generate local runtime credentials.</source>
        <translation>Impossible de générer les identifiants de l’environnement d’exécution local.</translation>
    </message>
    <message>
        <source>Cannot open the local runtime lock.</source>
        <translation>Impossible d’ouvrir le fichier de verrou de l’environnement d’exécution local.</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Décontracté</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>JSON 已导出。</source>
        <translation>Fichier JSON exporté.</translation>
    </message>
    <message>
        <source>Local Hy-MT2 is not ready. Open Settings and start the local model.</source>
        <translation>Le modèle Hy-MT2 local n’est pas prêt. Ouvrez les paramètres et démarrez le modèle local.</translation>
    </message>
    <message>
        <source>Local model did not become ready within 120 seconds.</source>
        <translation>Le modèle local n’a pas été prêt dans les 120 secondes.</translation>
    </message>
    <message>
        <source>Local model did not stop. Quit Tolvi and try again.</source>
        <translation>Le modèle local ne s’est pas arrêté. Quittez Tolvi et réessayez.</translation>
    </message>
    <message>
        <source>Local model exited during startup. See hymt-server.log in Tolvi's data folder.</source>
        <translation>Le modèle local s’est fermé pendant le démarrage. Consultez hymt-server.log dans le dossier de données de Tolvi.</translation>
    </message>
    <message>
        <source>Packaged runtime signature verification failed. Please reinstall Tolvi.</source>
        <translation>Échec de la vérification de la signature de l’environnement d’exécution intégré. Veuillez réinstaller Tolvi.</translation>
    </message>
    <message>
        <source>Packaged runtime verification failed. Please reinstall Tolvi.</source>
        <translation>Échec de la vérification de l’environnement d’exécution intégré. Veuillez réinstaller Tolvi.</translation>
    </message>
    <message>
        <source>Proofreading</source>
        <translation>Relecture</translation>
    </message>
    <message>
        <source>Selected model is missing or failed checksum verification</source>
        <translation>Le modèle sélectionné est introuvable ou sa somme de contrôle n’a pas pu être vérifiée</translation>
    </message>
    <message>
        <source>The light model comes only with a packaged local runtime, which this installation does not have. Choose the Q4 model.</source>
        <translation>Le modèle léger n’est fourni qu’avec un environnement d’exécution local intégré, dont cette installation est dépourvue. Choisissez le modèle Q4.</translation>
    </message>
    <message>
        <source>The local model port is in use. Stop the other local model service and retry.</source>
        <translation>Le port du modèle local est déjà utilisé. Arrêtez l’autre service de modèle local et réessayez.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已下载并通过校验。</source>
        <translation>Tolvi %@ a été téléchargé et vérifié.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已可用，当前版本为 %@。</source>
        <translation>Tolvi %@ est disponible ; vous utilisez la version %@.</translation>
    </message>
    <message>
        <source>Tolvi %@ 是目前的最新版本。</source>
        <translation>Tolvi %@ est la version la plus récente.</translation>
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
        <translation>Ctrl+Alt+Espace</translation>
    </message>
    <message>
        <source>⌃⌥T</source>
        <translation>Ctrl+Alt+T</translation>
    </message>
    <message>
        <source>下载已取消，可重新下载。</source>
        <translation>Téléchargement annulé. Vous pouvez relancer le téléchargement.</translation>
    </message>
    <message>
        <source>下载模型（1.13 GB）</source>
        <translation>Télécharger le modèle (1,13 Go)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Ukrainien</translation>
    </message>
    <message>
        <source>乌尔都语</source>
        <translation>Ourdou</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>Inverser les langues</translation>
    </message>
    <message>
        <source>以后</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>以后提醒我</source>
        <translation>Me le rappeler plus tard</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>关于 Tolvi</source>
        <translation>À propos de Tolvi</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>准备好后可断网验证。首次使用可能需要下载语言资源。</source>
        <translation>Une fois le moteur prêt, vous pouvez le vérifier hors ligne. La première utilisation peut nécessiter le téléchargement de ressources linguistiques.</translation>
    </message>
    <message>
        <source>刷新列表</source>
        <translation>Actualiser la liste</translation>
    </message>
    <message>
        <source>匿名崩溃报告（可选）</source>
        <translation>Rapports de plantage anonymes (facultatif)</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>印尼语</source>
        <translation>Indonésien</translation>
    </message>
    <message>
        <source>原始权重（保留）</source>
        <translation>Poids d’origine (conservés)</translation>
    </message>
    <message>
        <source>原应用</source>
        <translation>Application source</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>Texte source</translation>
    </message>
    <message>
        <source>原文与译文字号</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <source>原文语言</source>
        <translation>Langue source</translation>
    </message>
    <message>
        <source>原文语言和目标语言相同，请选择不同的目标语言。</source>
        <translation>Les langues source et cible sont identiques. Choisissez une autre langue cible.</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Une nouvelle version de Tolvi est disponible</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>Annuler le téléchargement</translation>
    </message>
    <message>
        <source>古吉拉特语</source>
        <translation>Gujarati</translation>
    </message>
    <message>
        <source>可用，未使用</source>
        <translation>Disponible, non utilisé</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>图片 · 识别语言：%@</source>
        <translation>Image · Langue de reconnaissance : %@</translation>
    </message>
    <message>
        <source>图片太大，无法识别。</source>
        <translation>L’image est trop grande pour être reconnue.</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>在 Finder 中显示模型</source>
        <translation>Afficher les modèles dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>在原应用选中文字后按快捷键，即可打开翻译窗口。</source>
        <translation>Sélectionnez du texte dans n’importe quelle application et appuyez sur le raccourci clavier pour ouvrir la fenêtre de traduction.</translation>
    </message>
    <message>
        <source>在浏览器中查看发布说明</source>
        <translation>Afficher les notes de version dans un navigateur</translation>
    </message>
    <message>
        <source>复制润色结果</source>
        <translation>Copier le texte reformulé</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>Copier la traduction</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>好</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>孟加拉语</source>
        <translation>Bengali</translation>
    </message>
    <message>
        <source>安装更新</source>
        <translation>Installer la mise à jour</translation>
    </message>
    <message>
        <source>完成 %ld 条测量。导出 JSON 可查看每条原文和译文。</source>
        <translation>%ld mesures effectuées. Exportez le fichier JSON pour consulter chaque texte source et sa traduction.</translation>
    </message>
    <message>
        <source>实验性润色：使用 Hy-MT2，请检查原意。</source>
        <translation>Reformulation expérimentale avec Hy-MT2. Vérifiez que le sens n’a pas changé.</translation>
    </message>
    <message>
        <source>密码输入框中的内容不读取。</source>
        <translation>Le texte des champs de mot de passe n’est jamais lu.</translation>
    </message>
    <message>
        <source>导入模型…</source>
        <translation>Importer un modèle…</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>Exporter en JSON</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>Échec de l’exportation : </translation>
    </message>
    <message>
        <source>导出失败：%@</source>
        <translation>Échec de l’exportation : %@</translation>
    </message>
    <message>
        <source>将 GGUF 模型拖到这里</source>
        <translation>Déposez les modèles GGUF ici</translation>
    </message>
    <message>
        <source>尚未授权</source>
        <translation>Non accordée</translation>
    </message>
    <message>
        <source>尚未检测</source>
        <translation>Non vérifiée</translation>
    </message>
    <message>
        <source>屏幕区域 · 识别语言：%@</source>
        <translation>Zone de l’écran · Langue de reconnaissance : %@</translation>
    </message>
    <message>
        <source>屏幕区域翻译快捷键</source>
        <translation>Raccourci de traduction d’une zone de l’écran</translation>
    </message>
    <message>
        <source>已导入，尚未接入运行时</source>
        <translation>Importé, pas encore utilisé par l’environnement d’exécution</translation>
    </message>
    <message>
        <source>已找到本地模型，启用时会校验。</source>
        <translation>Modèle local trouvé. Il sera vérifié au démarrage.</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>Accordée</translation>
    </message>
    <message>
        <source>已是最新版本</source>
        <translation>Vous êtes à jour</translation>
    </message>
    <message>
        <source>希伯来语</source>
        <translation>Hébreu</translation>
    </message>
    <message>
        <source>帮助与隐私</source>
        <translation>Aide et confidentialité</translation>
    </message>
    <message>
        <source>应用更新渠道尚未配置；当前使用本机编译版本。</source>
        <translation>Aucun canal de mise à jour n’est configuré ; il s’agit d’une version compilée localement.</translation>
    </message>
    <message>
        <source>开启前此提示会一直保留；授权后自动检测。</source>
        <translation>Ce message reste affiché tant que l’accès n’est pas accordé ; la vérification est refaite automatiquement.</translation>
    </message>
    <message>
        <source>开启辅助功能，才能翻译其他应用的选中文字</source>
        <translation>Activez l’accessibilité pour traduire le texte sélectionné dans d’autres applications</translation>
    </message>
    <message>
        <source>引擎返回了空译文，未生成成功报告。</source>
        <translation>Le moteur a renvoyé une traduction vide. Aucun rapport de réussite n’a été produit.</translation>
    </message>
    <message>
        <source>当前使用</source>
        <translation>En cours d’utilisation</translation>
    </message>
    <message>
        <source>当前语言不可用</source>
        <translation>Langue actuelle indisponible</translation>
    </message>
    <message>
        <source>待发送报告超过 7 天后，会在应用下次处理报告时丢弃；关闭后取消发送并删除待发送报告，已送达的报告无法撤回。网络服务会处理 IP 地址，但不会将其存入报告或访问日志。</source>
        <translation>Les rapports en attente depuis plus de 7 jours sont supprimés la prochaine fois que l’application traite les rapports. Désactiver cette option annule l’envoi et supprime les rapports en attente ; les rapports déjà transmis ne peuvent pas être retirés. Le service réseau traite les adresses IP, mais ne les enregistre ni dans les rapports ni dans les journaux d’accès.</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>快捷键可能被其他应用占用（%ld），请换一个。</source>
        <translation>Le raccourci clavier est peut-être déjà utilisé par une autre application (%ld). Choisissez-en un autre.</translation>
    </message>
    <message>
        <source>快捷键监听不可用。</source>
        <translation>Le raccourci clavier n’est pas disponible.</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>打开辅助功能设置</source>
        <translation>Ouvrir les paramètres d’accessibilité</translation>
    </message>
    <message>
        <source>报告发送已关闭，但无法删除本地待发送报告。请检查本机文件权限后重启应用重试。</source>
        <translation>L’envoi des rapports est désactivé, mais les rapports locaux en attente n’ont pas pu être supprimés. Vérifiez les permissions des fichiers, puis redémarrez l’application et réessayez.</translation>
    </message>
    <message>
        <source>报告绝不包含原文、译文、选中的文字、剪贴板内容、电子邮件地址、设备标识符、用户名或文件路径。</source>
        <translation>Les rapports ne contiennent jamais de texte source, de traductions, de texte sélectionné, de contenu du presse-papiers, d’adresses e-mail, d’identifiants d’appareil, de noms d’utilisateur ni de chemins de fichiers.</translation>
    </message>
    <message>
        <source>拖动鼠标框选要翻译的文字 · Enter 选择整个屏幕 · Esc 取消</source>
        <translation>Faites glisser sur le texte à traduire · Entrée : tout l’écran · Échap : annuler</translation>
    </message>
    <message>
        <source>按快捷键后拖动鼠标框选屏幕上的文字，即可识别并翻译，适用于图片和无法选中的文字。</source>
        <translation>Appuyez sur le raccourci, puis faites glisser la souris sur du texte à l’écran pour le reconnaître et le traduire : pour les images et le texte impossible à sélectionner.</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Tchèque</translation>
    </message>
    <message>
        <source>操作与启动</source>
        <translation>Comportement et démarrage</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>Échec de l’opération</translation>
    </message>
    <message>
        <source>文字已识别，点击翻译开始。</source>
        <translation>Texte reconnu. Cliquez sur « Traduire » pour commencer.</translation>
    </message>
    <message>
        <source>文字识别引擎无法加载语言数据。请重新安装 tesseract-ocr 的语言数据软件包。</source>
        <translation>Le moteur de reconnaissance de texte n’a pas pu charger ses données linguistiques. Réinstallez les paquets de données linguistiques de tesseract-ocr.</translation>
    </message>
    <message>
        <source>文字识别超时。请选择较小的区域后再试。</source>
        <translation>La reconnaissance du texte a pris trop de temps. Choisissez une zone plus petite et réessayez.</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>Impossible de capturer l’écran.</translation>
    </message>
    <message>
        <source>无法更改登录启动：</source>
        <translation>Impossible de modifier le lancement à l’ouverture de session : </translation>
    </message>
    <message>
        <source>无法更改登录启动：%@</source>
        <translation>Impossible de modifier le lancement à l’ouverture de session : %@</translation>
    </message>
    <message>
        <source>无法保存设置：</source>
        <translation>Impossible d’enregistrer les paramètres : </translation>
    </message>
    <message>
        <source>无法保存设置：%@</source>
        <translation>Impossible d’enregistrer les paramètres : %@</translation>
    </message>
    <message>
        <source>无法监听快捷键（%ld）。</source>
        <translation>Impossible de surveiller le raccourci clavier (%ld).</translation>
    </message>
    <message>
        <source>无法读取这张图片。</source>
        <translation>Impossible de lire cette image.</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>Afficher la fenêtre principale</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>更新已交给系统的软件安装程序。</source>
        <translation>La mise à jour a été confiée à l’outil d’installation de logiciels du bureau.</translation>
    </message>
    <message>
        <source>更新已准备好安装</source>
        <translation>Prête à être installée</translation>
    </message>
    <message>
        <source>更新已安装</source>
        <translation>Mise à jour installée</translation>
    </message>
    <message>
        <source>本地存在同名模型，请移走后重试下载。</source>
        <translation>Un modèle portant le même nom existe déjà. Déplacez-le ailleurs, puis relancez le téléchargement.</translation>
    </message>
    <message>
        <source>本地模型</source>
        <translation>Modèles locaux</translation>
    </message>
    <message>
        <source>本机推理服务返回 HTTP %ld，未生成成功报告。</source>
        <translation>Le service d’inférence local a renvoyé le code HTTP %ld. Aucun rapport de réussite n’a été produit.</translation>
    </message>
    <message>
        <source>本机服务的模型与 所选 Hy-MT2 模型不符，已停止翻译。</source>
        <translation>Le service local exécute un modèle différent du modèle Hy-MT2 sélectionné. La traduction a été arrêtée.</translation>
    </message>
    <message>
        <source>本机离线识别，图像不会离开这台电脑</source>
        <translation>Reconnaissance hors ligne : l’image ne quitte jamais cet ordinateur</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Autorisations</translation>
    </message>
    <message>
        <source>查看模型文件</source>
        <translation>Afficher les fichiers du modèle</translation>
    </message>
    <message>
        <source>校验失败：请将这个模型文件移出模型文件夹，刷新后重新下载。</source>
        <translation>Échec de la vérification : déplacez ce fichier de modèle hors du dossier des modèles, actualisez la liste, puis relancez le téléchargement.</translation>
    </message>
    <message>
        <source>桌面已绑定：%@</source>
        <translation>Attribué par le bureau : %@</translation>
    </message>
    <message>
        <source>桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。</source>
        <translation>Le bureau a refusé la capture d’écran. Autorisez Tolvi à faire des captures d’écran dans les paramètres de confidentialité du bureau, puis réessayez.</translation>
    </message>
    <message>
        <source>桌面未绑定快捷键。请重新选择快捷键，或在桌面的键盘设置中设置。</source>
        <translation>Le bureau n’a pas attribué le raccourci clavier. Choisissez-le à nouveau ou définissez-le dans les paramètres du clavier de votre bureau.</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>模型下载失败，请检查网络后重试。</source>
        <translation>Échec du téléchargement du modèle. Vérifiez votre connexion réseau et réessayez.</translation>
    </message>
    <message>
        <source>模型已下载，可开始翻译。</source>
        <translation>Le modèle est téléchargé. Vous pouvez commencer à traduire.</translation>
    </message>
    <message>
        <source>模型文件大小不正确，请重新下载。</source>
        <translation>La taille du fichier du modèle est incorrecte. Téléchargez-le à nouveau.</translation>
    </message>
    <message>
        <source>模型文件约 %@；运行内存另计。登录启动应用不会自动启动模型服务。</source>
        <translation>Le fichier du modèle fait environ %@, auxquels s’ajoute la mémoire nécessaire à son exécution. Lancer l’application à l’ouverture de session ne démarre pas le service du modèle.</translation>
    </message>
    <message>
        <source>模型更新需验证新权重和推理运行时的兼容性，当前固定使用已验证的 %@ 版本。</source>
        <translation>Les mises à jour du modèle exigent de vérifier les nouveaux poids avec l’environnement d’inférence ; la version vérifiée %@ est utilisée pour l’instant.</translation>
    </message>
    <message>
        <source>模型未正常结束输出，可能达到长度限制；未记录为成功翻译。</source>
        <translation>Le modèle n’a pas terminé sa sortie normalement, peut-être en raison de la limite de longueur. Le résultat n’est pas enregistré comme une traduction réussie.</translation>
    </message>
    <message>
        <source>模型校验失败，请重新下载。</source>
        <translation>Échec de la vérification du modèle. Téléchargez-le à nouveau.</translation>
    </message>
    <message>
        <source>模型返回了空译文，未记录为成功翻译。</source>
        <translation>Le modèle a renvoyé une traduction vide. Le résultat n’est pas enregistré comme une traduction réussie.</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>Téléchargement de la mise à jour…</translation>
    </message>
    <message>
        <source>正在下载模型…</source>
        <translation>Téléchargement du modèle…</translation>
    </message>
    <message>
        <source>正在从原应用获取文字</source>
        <translation>Récupération du texte depuis l’application source</translation>
    </message>
    <message>
        <source>正在准备翻译引擎</source>
        <translation>Préparation du moteur de traduction</translation>
    </message>
    <message>
        <source>正在准备语言资源并运行…</source>
        <translation>Préparation des ressources linguistiques et exécution…</translation>
    </message>
    <message>
        <source>正在安装更新…</source>
        <translation>Installation de la mise à jour…</translation>
    </message>
    <message>
        <source>正在校验更新…</source>
        <translation>Vérification de la mise à jour…</translation>
    </message>
    <message>
        <source>正在校验模型…</source>
        <translation>Vérification du modèle…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message>
        <source>正在检查本机模型并翻译…</source>
        <translation>Vérification du modèle local et traduction…</translation>
    </message>
    <message>
        <source>正在润色原文</source>
        <translation>Reformulation du texte source</translation>
    </message>
    <message>
        <source>正在生成译文</source>
        <translation>Génération de la traduction</translation>
    </message>
    <message>
        <source>正在获取选中文字…</source>
        <translation>Récupération du texte sélectionné…</translation>
    </message>
    <message>
        <source>正在识别文字</source>
        <translation>Reconnaissance du texte</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>Reconnaissance du texte…</translation>
    </message>
    <message>
        <source>正在读取原应用的选中文字…</source>
        <translation>Lecture du texte sélectionné dans l’application source…</translation>
    </message>
    <message>
        <source>正在读取选中文字…</source>
        <translation>Lecture du texte sélectionné…</translation>
    </message>
    <message>
        <source>正在读取选区</source>
        <translation>Lecture de la sélection</translation>
    </message>
    <message>
        <source>此安装未附带 1.25-bit 轻量模型，只能使用 Q4 模型：下载或导入后，由系统的 llama-server（%@）运行。</source>
        <translation>Cette installation n’inclut pas le modèle léger 1,25 bit ; seul le modèle Q4 peut donc être utilisé. Une fois téléchargé ou importé, il est exécuté par le llama-server du système (%@).</translation>
    </message>
    <message>
        <source>此应用尚未开放所选的 Hy-MT2 目标语言。</source>
        <translation>Cette application ne propose pas encore la langue cible Hy-MT2 sélectionnée.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译屏幕区域”操作或命令 tolvi --translate-region 设置快捷键。</source>
        <translation>Ce bureau ne fournit pas de raccourcis clavier globaux aux applications. Dans les paramètres du clavier de votre bureau, attribuez un raccourci à l’action « Traduire une zone de l’écran » ou à la commande tolvi --translate-region.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。</source>
        <translation>Ce bureau ne fournit pas de raccourcis clavier globaux aux applications. Dans les paramètres du clavier de votre bureau, attribuez un raccourci à l’action « Traduire le texte sélectionné » ou à la commande tolvi --translate-selection.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供屏幕截图，无法翻译屏幕区域。</source>
        <translation>Ce bureau ne permet pas aux applications de faire des captures d’écran : impossible de traduire une zone de l’écran.</translation>
    </message>
    <message>
        <source>没有可读取的来源应用。请回到原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>Aucune application source à lire. Revenez dans l’application, sélectionnez du texte, puis cliquez sur l’icône de Tolvi dans la zone de notification du tableau de bord.</translation>
    </message>
    <message>
        <source>没有识别出文字。</source>
        <translation>Aucun texte n’a été reconnu.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。此桌面不允许自动复制：请在支持辅助功能的应用中选中文字，或复制文字后在主窗口中翻译。</source>
        <translation>Aucun texte sélectionné n’a été lu. Ce bureau ne permet pas la copie automatique : sélectionnez le texte dans une application compatible avec l’accessibilité, ou copiez-le et traduisez-le dans la fenêtre principale.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。</source>
        <translation>Aucun texte sélectionné n’a été lu. L’application n’expose peut-être pas sa sélection ou ne réagit pas à la copie automatique. Sélectionnez à nouveau le texte et réessayez.</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Persan</translation>
    </message>
    <message>
        <source>泰卢固语</source>
        <translation>Télougou</translation>
    </message>
    <message>
        <source>泰米尔语</source>
        <translation>Tamoul</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Thaï</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>润色目前支持中文和英文，请输入完整句子。</source>
        <translation>La reformulation ne prend en charge que le chinois et l’anglais pour le moment. Veuillez saisir des phrases complètes.</translation>
    </message>
    <message>
        <source>润色结果</source>
        <translation>Texte reformulé</translation>
    </message>
    <message>
        <source>润色风格</source>
        <translation>Style de reformulation</translation>
    </message>
    <message>
        <source>润色（实验性）</source>
        <translation>Reformuler (expérimental)</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>混元 Hy-MT2 · 本机模型</source>
        <translation>Hunyuan Hy-MT2 · Modèle local</translation>
    </message>
    <message>
        <source>混元模型</source>
        <translation>Modèle Hunyuan</translation>
    </message>
    <message>
        <source>混元模型已停止</source>
        <translation>Modèle Hunyuan arrêté</translation>
    </message>
    <message>
        <source>混元模型已启动</source>
        <translation>Modèle Hunyuan démarré</translation>
    </message>
    <message>
        <source>混元模型未就绪</source>
        <translation>Modèle Hunyuan pas prêt</translation>
    </message>
    <message>
        <source>混元模型未运行</source>
        <translation>Modèle Hunyuan inactif</translation>
    </message>
    <message>
        <source>混元模型运行中</source>
        <translation>Modèle Hunyuan en cours d’exécution</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>版本与更新</source>
        <translation>Version et mises à jour</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>État</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Langue de l’interface</translation>
    </message>
    <message>
        <source>登录时启动应用</source>
        <translation>Lancer à l’ouverture de session</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>Langue cible</translation>
    </message>
    <message>
        <source>目标语言已切换。</source>
        <translation>Langue cible modifiée.</translation>
    </message>
    <message>
        <source>离线桌面翻译。</source>
        <translation>Traduction hors ligne pour le bureau.</translation>
    </message>
    <message>
        <source>立即安装</source>
        <translation>Installer maintenant</translation>
    </message>
    <message>
        <source>等待系统批准，请在登录项中允许此应用。</source>
        <translation>En attente de l’approbation du système. Autorisez cette application dans les applications lancées au démarrage.</translation>
    </message>
    <message>
        <source>等待译文</source>
        <translation>En attente de la traduction</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>Chinois (simplifié)</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Chinois (traditionnel)</translation>
    </message>
    <message>
        <source>结果可能改变了原意，已拦截。请重试。</source>
        <translation>Le résultat risquait de modifier le sens et a été bloqué. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>缅甸语</source>
        <translation>Birman</translation>
    </message>
    <message>
        <source>编码失败：</source>
        <translation>Échec de l’encodage : </translation>
    </message>
    <message>
        <source>编码失败：%@</source>
        <translation>Échec de l’encodage : %@</translation>
    </message>
    <message>
        <source>缺少文字识别的语言数据。请安装 Debian 软件包 %@。</source>
        <translation>Les données de reconnaissance de texte de cette langue sont absentes. Installez le paquet Debian %@.</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Traduire</translation>
    </message>
    <message>
        <source>翻译完成。</source>
        <translation>Traduction terminée.</translation>
    </message>
    <message>
        <source>翻译屏幕区域…</source>
        <translation>Traduire une zone de l’écran…</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>Moteur de traduction</translation>
    </message>
    <message>
        <source>翻译窗口保持置顶</source>
        <translation>Garder la fenêtre de traduction au premier plan</translation>
    </message>
    <message>
        <source>翻译设置已更改，请按当前设置重新翻译。</source>
        <translation>Les paramètres de traduction ont changé. Relancez la traduction avec les paramètres actuels.</translation>
    </message>
    <message>
        <source>翻译选中文字</source>
        <translation>Traduire le texte sélectionné</translation>
    </message>
    <message>
        <source>翻译选区</source>
        <translation>Traduire la sélection</translation>
    </message>
    <message>
        <source>自动下载并安装更新</source>
        <translation>Télécharger et installer automatiquement les mises à jour</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>Détecter automatiquement</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>Détection automatique</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>苹果内置翻译</source>
        <translation>Traduction hors ligne du système (Apertium)</translation>
    </message>
    <message>
        <source>苹果内置翻译 · 首次使用可能需要下载语言资源</source>
        <translation>Traduction hors ligne du système (Apertium) · les paires de langues sont installées sous forme de paquets système</translation>
    </message>
    <message>
        <source>苹果的语言选项来自本机系统；首次使用可能需要下载语言资源。混元的语言质量需按实际文本检查。</source>
        <translation>Les langues du moteur système sont les paires de langues Apertium installées sur cet ordinateur. Évaluez la qualité de Hunyuan sur vos propres textes.</translation>
    </message>
    <message>
        <source>苹果翻译不支持此语言组合，或原文与目标语言相同。请调整语言设置。</source>
        <translation>La traduction du système (Apertium) ne prend pas en charge cette paire de langues, ou les langues source et cible sont identiques. Modifiez les paramètres de langue.</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Filipino</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>识别已取消。</source>
        <translation>Reconnaissance annulée.</translation>
    </message>
    <message>
        <source>识别结果可能有误，请核对原文后点击翻译。</source>
        <translation>Le texte reconnu peut contenir des erreurs. Vérifiez-le, puis cliquez sur « Traduire ».</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>译为</source>
        <translation>Traduire en</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>译文将显示在这里</source>
        <translation>La traduction s’affiche ici</translation>
    </message>
    <message>
        <source>请先下载 Hy-MT2 Q4 模型，再开始翻译。</source>
        <translation>Téléchargez d’abord le modèle Hy-MT2 Q4, puis commencez à traduire.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>Sélectionnez du texte dans l’application, puis cliquez sur l’icône de Tolvi dans la zone de notification du tableau de bord.</translation>
    </message>
    <message>
        <source>请输入非空原文。</source>
        <translation>Veuillez saisir un texte source.</translation>
    </message>
    <message>
        <source>请输入非空文本，并至少运行一次。</source>
        <translation>Saisissez du texte et lancez au moins une exécution.</translation>
    </message>
    <message>
        <source>读取已取消。</source>
        <translation>Lecture annulée.</translation>
    </message>
    <message>
        <source>读取期间来源应用或剪贴板发生变化，已停止读取。请回到原应用重新选中文字。</source>
        <translation>L’application source ou le presse-papiers a changé pendant la lecture, qui a donc été interrompue. Revenez dans l’application et sélectionnez à nouveau le texte.</translation>
    </message>
    <message>
        <source>读取选区后自动翻译</source>
        <translation>Traduire automatiquement après la lecture de la sélection</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Vietnamien</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Selon le système</translation>
    </message>
    <message>
        <source>跳过此版本</source>
        <translation>Ignorer cette version</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Mise à jour logicielle</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>运行失败：</source>
        <translation>Échec de l’exécution : </translation>
    </message>
    <message>
        <source>运行失败：%@</source>
        <translation>Échec de l’exécution : %@</translation>
    </message>
    <message>
        <source>退出 Tolvi</source>
        <translation>Quitter Tolvi</translation>
    </message>
    <message>
        <source>选中的原文</source>
        <translation>Texte sélectionné</translation>
    </message>
    <message>
        <source>选区已读取，点击翻译开始。</source>
        <translation>Sélection lue. Cliquez sur « Traduire » pour commencer.</translation>
    </message>
    <message>
        <source>选区翻译</source>
        <translation>Traduction de la sélection</translation>
    </message>
    <message>
        <source>选区翻译快捷键</source>
        <translation>Raccourci de traduction de la sélection</translation>
    </message>
    <message>
        <source>重新启动 Tolvi 后即可使用新版本。</source>
        <translation>Redémarrez Tolvi pour utiliser la nouvelle version.</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>Vérifier à nouveau</translation>
    </message>
    <message>
        <source>重新检测权限</source>
        <translation>Vérifier à nouveau l’autorisation</translation>
    </message>
    <message>
        <source>重新读取选区</source>
        <translation>Relire la sélection</translation>
    </message>
    <message>
        <source>重新选择屏幕区域</source>
        <translation>Choisir une autre zone</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>需要辅助功能权限。请点“打开辅助功能设置”，在系统设置中启用 Tolvi，然后回原应用重新选中文字。</source>
        <translation>Une autorisation d’accessibilité est nécessaire. Cliquez sur « Ouvrir les paramètres d’accessibilité », activez les technologies d’assistance pour Tolvi, puis revenez dans l’application et sélectionnez à nouveau le texte.</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>首次使用需要下载。完成后可离线翻译，测试时模型运行内存约 2.5 GB，实际用量可能变化。</source>
        <translation>La première utilisation nécessite un téléchargement. Vous pourrez ensuite traduire hors ligne. Lors des tests, le modèle utilisait environ 2,5 Go de mémoire ; l’utilisation réelle peut varier.</translation>
    </message>
    <message>
        <source>马拉地语</source>
        <translation>Marathi</translation>
    </message>
    <message>
        <source>马来语</source>
        <translation>Malais</translation>
    </message>
    <message>
        <source>高棉语</source>
        <translation>Khmer</translation>
    </message>
    <message>
        <source>默认关闭。开启后，仅发送崩溃类型、App 与 macOS 版本、芯片架构及应用代码堆栈位置。</source>
        <translation>Désactivé par défaut. Une fois l’option activée, seuls le type de plantage, les versions de l’application et de Linux, l’architecture du processeur et les emplacements dans la pile d’appels du code de l’application sont envoyés.</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>Moteur par défaut</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再按 %@。</source>
        <translation>Sélectionnez du texte dans l’application, puis appuyez sur %@.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再从主窗口的“翻译”菜单选择“翻译选中文字”。</source>
        <translation>Sélectionnez du texte dans l’application, puis choisissez « Traduire le texte sélectionné » dans le menu « Traduire » de la fenêtre principale.</translation>
    </message>
    <message>
        <source>另一个 Tolvi 正在下载这个模型。</source>
        <translation>Une autre instance de Tolvi télécharge déjà ce modèle.</translation>
    </message>
    <message>
        <source>下载中断：连接长时间没有收到数据。已下载的部分已保留，可继续下载。</source>
        <translation>Téléchargement interrompu : aucune donnée n'est arrivée depuis longtemps. La partie déjà téléchargée est conservée ; vous pouvez reprendre.</translation>
    </message>
    <message>
        <source>下载中断。已下载的部分已保留，可继续下载。</source>
        <translation>Téléchargement interrompu. La partie déjà téléchargée est conservée ; vous pouvez reprendre.</translation>
    </message>
    <message>
        <source>下载已暂停，已下载的部分已保留，可继续下载。</source>
        <translation>Téléchargement en pause. La partie déjà téléchargée est conservée ; vous pouvez reprendre.</translation>
    </message>
    <message>
        <source>继续下载（已下载 %@）</source>
        <translation>Reprendre le téléchargement (%@ téléchargés)</translation>
    </message>
    <message>
        <source>删除已下载的部分</source>
        <translation>Supprimer la partie téléchargée</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余不到 1 分钟</source>
        <translation>%@/s · moins d'une minute restante</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余约 %lld 分钟</source>
        <translation>%@/s · environ %lld min restantes</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：请先下载或导入 Hy-MT2 Q4 模型。</source>
        <translation>La reformulation nécessite un modèle local exécutable : téléchargez ou importez d'abord le modèle Hy-MT2 Q4.</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：此安装未附带本地运行时，也没有找到系统的 llama-server（%@）。</source>
        <translation>La reformulation nécessite un modèle local exécutable : cette installation n'inclut pas d'environnement d'exécution local, et le llama-server du système (%@) est introuvable.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。</source>
        <translation>Le bureau (ou une autre application) utilise déjà Ctrl+Alt+T ; de nombreux bureaux ouvrent un terminal avec ce raccourci. Choisissez plutôt Ctrl+Alt+Espace.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。</source>
        <translation>Le bureau (ou une autre application) utilise déjà Ctrl+Alt+Espace. Choisissez plutôt Ctrl+Alt+T.</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。下载 Hy-MT2 Q4 模型后，可用本地模型翻译：</source>
        <translation>Traduction hors ligne du système (Apertium) ne prend pas en charge les langues choisies. Téléchargez le modèle Hy-MT2 Q4 pour les traduire avec le modèle local :</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。本地模型 Hy-MT2 Q4 可以翻译：</source>
        <translation>Traduction hors ligne du système (Apertium) ne prend pas en charge les langues choisies. Le modèle local Hy-MT2 Q4 peut les traduire :</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。请选择它支持的语言：</source>
        <translation>Traduction hors ligne du système (Apertium) ne prend pas en charge les langues choisies. Choisissez des langues qu'elle prend en charge :</translation>
    </message>
    <message>
        <source>改用本地模型翻译</source>
        <translation>Traduire avec le modèle local</translation>
    </message>
</context>
</TS>
