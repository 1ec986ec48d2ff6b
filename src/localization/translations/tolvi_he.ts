<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>Localizable</name>
    <message>
        <source> · 系统选区</source>
        <translation> · הבחירה של המערכת</translation>
    </message>
    <message>
        <source> · 自动复制选区（已更新剪贴板）</source>
        <translation> · הבחירה הועתקה אוטומטית (לוח הגזירים עודכן)</translation>
    </message>
    <message>
        <source>%.0f 毫秒</source>
        <translation>%.0f מ״ש</translation>
    </message>
    <message>
        <source>%@ · 系统选区</source>
        <translation>%@ · הבחירה של המערכת</translation>
    </message>
    <message>
        <source>%@ · 自动复制选区（已更新剪贴板）</source>
        <translation>%@ · הבחירה הועתקה אוטומטית (לוח הגזירים עודכן)</translation>
    </message>
    <message>
        <source>%@（此安装未附带）</source>
        <translation>%@ (לא כלול בהתקנה זו)</translation>
    </message>
    <message>
        <source>%ld 秒</source>
        <translation>%ld שנ׳</translation>
    </message>
    <message>
        <source>%lld pt</source>
        <translation>%lld נק׳</translation>
    </message>
    <message>
        <source>1. 打开系统设置的“辅助功能”页面。
2. 找到 Tolvi，打开右侧开关。
3. 若列表没有此应用，点击“＋”添加当前应用。</source>
        <translation>1. יש לפתוח את עמוד "נגישות" בהגדרות שולחן העבודה.
2. יש להפעיל טכנולוגיות מסייעות כדי ש־Tolvi יוכל לקרוא טקסט נבחר.
3. אם Tolvi עדיין לא מצליח לקרוא טקסט, יש להתנתק ולהתחבר מחדש.</translation>
    </message>
    <message>
        <source>Another Tolvi instance is using the local model. Quit it and retry.</source>
        <translation>מופע אחר של Tolvi משתמש במודל המקומי. יש לסגור אותו ולנסות שוב.</translation>
    </message>
    <message>
        <source>Cannot check the local model port.</source>
        <translation>לא ניתן לבדוק את הפתחה של המודל המקומי.</translation>
    </message>
    <message>
        <source>Cannot generate local runtime credentials.</source>
        <translation>לא ניתן ליצור פרטי גישה לסביבת ההרצה המקומית.</translation>
    </message>
    <message>
        <source>Cannot open the local runtime lock.</source>
        <translation>לא ניתן לפתוח את קובץ הנעילה של סביבת ההרצה המקומית.</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>לא רשמי</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>רשמי</translation>
    </message>
    <message>
        <source>JSON 已导出。</source>
        <translation>קובץ ה־JSON יוצא.</translation>
    </message>
    <message>
        <source>Local Hy-MT2 is not ready. Open Settings and start the local model.</source>
        <translation>Hy-MT2 המקומי אינו מוכן. יש לפתוח את ההגדרות ולהפעיל את המודל המקומי.</translation>
    </message>
    <message>
        <source>Local model did not become ready within 120 seconds.</source>
        <translation>המודל המקומי לא היה מוכן בתוך 120 שניות.</translation>
    </message>
    <message>
        <source>Local model did not stop. Quit Tolvi and try again.</source>
        <translation>המודל המקומי לא נעצר. יש לצאת מ־Tolvi ולנסות שוב.</translation>
    </message>
    <message>
        <source>Local model exited during startup. See hymt-server.log in Tolvi's data folder.</source>
        <translation>המודל המקומי נסגר במהלך ההפעלה. פרטים בקובץ hymt-server.log שבתיקיית הנתונים של Tolvi.</translation>
    </message>
    <message>
        <source>Packaged runtime signature verification failed. Please reinstall Tolvi.</source>
        <translation>אימות החתימה של סביבת ההרצה הארוזה נכשל. נא להתקין מחדש את Tolvi.</translation>
    </message>
    <message>
        <source>Packaged runtime verification failed. Please reinstall Tolvi.</source>
        <translation>אימות סביבת ההרצה הארוזה נכשל. נא להתקין מחדש את Tolvi.</translation>
    </message>
    <message>
        <source>Proofreading</source>
        <translation>הגהה</translation>
    </message>
    <message>
        <source>Selected model is missing or failed checksum verification</source>
        <translation>המודל שנבחר חסר או שאימות סיכום הביקורת שלו נכשל</translation>
    </message>
    <message>
        <source>The light model comes only with a packaged local runtime, which this installation does not have. Choose the Q4 model.</source>
        <translation>המודל הקל מגיע רק עם סביבת הרצה מקומית ארוזה, שאינה קיימת בהתקנה זו. יש לבחור במודל Q4.</translation>
    </message>
    <message>
        <source>The local model port is in use. Stop the other local model service and retry.</source>
        <translation>הפתחה של המודל המקומי תפוסה. יש לעצור את שירות המודל המקומי האחר ולנסות שוב.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已下载并通过校验。</source>
        <translation>Tolvi %@ הורד ואומת.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已可用，当前版本为 %@。</source>
        <translation>Tolvi %@ זמין; הגרסה המותקנת היא %@.</translation>
    </message>
    <message>
        <source>Tolvi %@ 是目前的最新版本。</source>
        <translation>Tolvi %@ היא הגרסה העדכנית ביותר הזמינה.</translation>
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
        <translation>Ctrl+Alt+רווח</translation>
    </message>
    <message>
        <source>⌃⌥T</source>
        <translation>Ctrl+Alt+T</translation>
    </message>
    <message>
        <source>下载已取消，可重新下载。</source>
        <translation>ההורדה בוטלה. אפשר להוריד שוב.</translation>
    </message>
    <message>
        <source>下载模型（1.13 GB）</source>
        <translation>הורדת המודל (1.13 ג״ב)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>סינית</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>ערכת נושא</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>אוקראינית</translation>
    </message>
    <message>
        <source>乌尔都语</source>
        <translation>אורדו</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>החלפה בין השפות</translation>
    </message>
    <message>
        <source>以后</source>
        <translation>מאוחר יותר</translation>
    </message>
    <message>
        <source>以后提醒我</source>
        <translation>להזכיר לי מאוחר יותר</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>רוסית</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>עצירה</translation>
    </message>
    <message>
        <source>关于 Tolvi</source>
        <translation>על אודות Tolvi</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>כבוי</translation>
    </message>
    <message>
        <source>准备好后可断网验证。首次使用可能需要下载语言资源。</source>
        <translation>כשהוא מוכן, אפשר לאמת אותו במצב לא מקוון. ייתכן שבשימוש הראשון יהיה צורך להוריד משאבי שפה.</translation>
    </message>
    <message>
        <source>刷新列表</source>
        <translation>רענון הרשימה</translation>
    </message>
    <message>
        <source>匿名崩溃报告（可选）</source>
        <translation>דוחות קריסה אנונימיים (רשות)</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>הינדי</translation>
    </message>
    <message>
        <source>印尼语</source>
        <translation>אינדונזית</translation>
    </message>
    <message>
        <source>原始权重（保留）</source>
        <translation>משקלות מקוריים (נשמרו)</translation>
    </message>
    <message>
        <source>原应用</source>
        <translation>יישום המקור</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>טקסט המקור</translation>
    </message>
    <message>
        <source>原文与译文字号</source>
        <translation>גודל הטקסט</translation>
    </message>
    <message>
        <source>原文语言</source>
        <translation>שפת המקור</translation>
    </message>
    <message>
        <source>原文语言和目标语言相同，请选择不同的目标语言。</source>
        <translation>שפת המקור ושפת היעד זהות. יש לבחור שפת יעד אחרת.</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>גרסה חדשה של Tolvi זמינה</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>ביטול ההורדה</translation>
    </message>
    <message>
        <source>古吉拉特语</source>
        <translation>גוג׳ארטי</translation>
    </message>
    <message>
        <source>可用，未使用</source>
        <translation>זמין, לא בשימוש</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>הפעלה</translation>
    </message>
    <message>
        <source>图片 · 识别语言：%@</source>
        <translation>תמונה · שפת זיהוי: %@</translation>
    </message>
    <message>
        <source>图片太大，无法识别。</source>
        <translation>התמונה גדולה מדי לזיהוי.</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>טורקית</translation>
    </message>
    <message>
        <source>在 Finder 中显示模型</source>
        <translation>הצגת המודלים במנהל הקבצים</translation>
    </message>
    <message>
        <source>在原应用选中文字后按快捷键，即可打开翻译窗口。</source>
        <translation>יש לבחור טקסט בכל יישום וללחוץ על קיצור המקשים כדי לפתוח את חלון התרגום.</translation>
    </message>
    <message>
        <source>在浏览器中查看发布说明</source>
        <translation>הצגת הערות השחרור בדפדפן</translation>
    </message>
    <message>
        <source>复制润色结果</source>
        <translation>העתקת הטקסט המנוסח מחדש</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>העתקת התרגום</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>מראה</translation>
    </message>
    <message>
        <source>好</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>孟加拉语</source>
        <translation>בנגלית</translation>
    </message>
    <message>
        <source>安装更新</source>
        <translation>התקנת העדכון</translation>
    </message>
    <message>
        <source>完成 %ld 条测量。导出 JSON 可查看每条原文和译文。</source>
        <translation>הושלמו %ld מדידות. יש לייצא JSON כדי לראות כל טקסט מקור ואת תרגומו.</translation>
    </message>
    <message>
        <source>实验性润色：使用 Hy-MT2，请检查原意。</source>
        <translation>ניסוח מחדש ניסיוני באמצעות Hy-MT2. יש לוודא שהמשמעות לא השתנתה.</translation>
    </message>
    <message>
        <source>密码输入框中的内容不读取。</source>
        <translation>טקסט בשדות סיסמה לעולם אינו נקרא.</translation>
    </message>
    <message>
        <source>导入模型…</source>
        <translation>ייבוא מודל…</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>ייצוא JSON</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>הייצוא נכשל: </translation>
    </message>
    <message>
        <source>导出失败：%@</source>
        <translation>הייצוא נכשל: %@</translation>
    </message>
    <message>
        <source>将 GGUF 模型拖到这里</source>
        <translation>אפשר לגרור לכאן מודלים מסוג GGUF</translation>
    </message>
    <message>
        <source>尚未授权</source>
        <translation>לא הוענקה</translation>
    </message>
    <message>
        <source>尚未检测</source>
        <translation>לא נבדק</translation>
    </message>
    <message>
        <source>屏幕区域 · 识别语言：%@</source>
        <translation>אזור במסך · שפת זיהוי: %@</translation>
    </message>
    <message>
        <source>屏幕区域翻译快捷键</source>
        <translation>קיצור מקשים לתרגום אזור במסך</translation>
    </message>
    <message>
        <source>已导入，尚未接入运行时</source>
        <translation>יובא, עדיין לא בשימוש סביבת ההרצה</translation>
    </message>
    <message>
        <source>已找到本地模型，启用时会校验。</source>
        <translation>נמצא מודל מקומי. הוא יאומת בעת ההפעלה.</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>הוענקה</translation>
    </message>
    <message>
        <source>已是最新版本</source>
        <translation>הגרסה שלך עדכנית</translation>
    </message>
    <message>
        <source>希伯来语</source>
        <translation>עברית</translation>
    </message>
    <message>
        <source>帮助与隐私</source>
        <translation>עזרה ופרטיות</translation>
    </message>
    <message>
        <source>应用更新渠道尚未配置；当前使用本机编译版本。</source>
        <translation>לא הוגדר ערוץ עדכונים; זוהי גרסה שנבנתה מקומית.</translation>
    </message>
    <message>
        <source>开启前此提示会一直保留；授权后自动检测。</source>
        <translation>הודעה זו תישאר עד שתוענק הגישה; הבדיקה חוזרת על עצמה אוטומטית.</translation>
    </message>
    <message>
        <source>开启辅助功能，才能翻译其他应用的选中文字</source>
        <translation>יש להפעיל נגישות כדי לתרגם טקסט שנבחר ביישומים אחרים</translation>
    </message>
    <message>
        <source>引擎返回了空译文，未生成成功报告。</source>
        <translation>המנוע החזיר תרגום ריק. לא נוצר דוח הצלחה.</translation>
    </message>
    <message>
        <source>当前使用</source>
        <translation>בשימוש</translation>
    </message>
    <message>
        <source>当前语言不可用</source>
        <translation>השפה הנוכחית אינה זמינה</translation>
    </message>
    <message>
        <source>待发送报告超过 7 天后，会在应用下次处理报告时丢弃；关闭后取消发送并删除待发送报告，已送达的报告无法撤回。网络服务会处理 IP 地址，但不会将其存入报告或访问日志。</source>
        <translation>דוחות ממתינים שעברו עליהם יותר מ־7 ימים יימחקו בפעם הבאה שהיישום יעבד דוחות. כיבוי האפשרות מבטל את השליחה ומוחק את הדוחות הממתינים; אי אפשר לבטל דוחות שכבר נמסרו. שירות הרשת מעבד כתובות IP, אך אינו שומר אותן בדוחות או ביומני הגישה.</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>גרמנית</translation>
    </message>
    <message>
        <source>快捷键可能被其他应用占用（%ld），请换一个。</source>
        <translation>ייתכן שקיצור המקשים תפוס על ידי יישום אחר (%ld). יש לבחור קיצור אחר.</translation>
    </message>
    <message>
        <source>快捷键监听不可用。</source>
        <translation>קיצור המקשים אינו זמין.</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>איטלקית</translation>
    </message>
    <message>
        <source>打开辅助功能设置</source>
        <translation>פתיחת הגדרות הנגישות</translation>
    </message>
    <message>
        <source>报告发送已关闭，但无法删除本地待发送报告。请检查本机文件权限后重启应用重试。</source>
        <translation>שליחת הדוחות כבויה, אך לא ניתן היה למחוק את הדוחות המקומיים הממתינים. יש לבדוק את הרשאות הקבצים, ואז להפעיל מחדש את היישום ולנסות שוב.</translation>
    </message>
    <message>
        <source>报告绝不包含原文、译文、选中的文字、剪贴板内容、电子邮件地址、设备标识符、用户名或文件路径。</source>
        <translation>הדוחות לעולם אינם כוללים טקסט מקור, תרגומים, טקסט נבחר, תוכן לוח הגזירים, כתובות דוא״ל, מזהי התקנים, שמות משתמשים או נתיבי קבצים.</translation>
    </message>
    <message>
        <source>拖动鼠标框选要翻译的文字 · Enter 选择整个屏幕 · Esc 取消</source>
        <translation>יש לגרור מעל הטקסט לתרגום · Enter: כל המסך · Esc: ביטול</translation>
    </message>
    <message>
        <source>按快捷键后拖动鼠标框选屏幕上的文字，即可识别并翻译，适用于图片和无法选中的文字。</source>
        <translation>יש ללחוץ על קיצור המקשים ולגרור מעל טקסט במסך כדי לזהות ולתרגם אותו: לתמונות ולטקסט שאי אפשר לבחור.</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>צ׳כית</translation>
    </message>
    <message>
        <source>操作与启动</source>
        <translation>התנהגות והפעלה</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>הפעולה נכשלה</translation>
    </message>
    <message>
        <source>文字已识别，点击翻译开始。</source>
        <translation>הטקסט זוהה. יש ללחוץ על "תרגום" כדי להתחיל.</translation>
    </message>
    <message>
        <source>文字识别引擎无法加载语言数据。请重新安装 tesseract-ocr 的语言数据软件包。</source>
        <translation>מנוע זיהוי הטקסט לא הצליח לטעון את נתוני השפה. יש להתקין מחדש את חבילות נתוני השפה של tesseract-ocr.</translation>
    </message>
    <message>
        <source>文字识别超时。请选择较小的区域后再试。</source>
        <translation>זיהוי הטקסט נמשך זמן רב מדי. יש לבחור אזור קטן יותר ולנסות שוב.</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>לא ניתן היה לצלם את המסך.</translation>
    </message>
    <message>
        <source>无法更改登录启动：</source>
        <translation>לא ניתן לשנות את ההפעלה בעת הכניסה: </translation>
    </message>
    <message>
        <source>无法更改登录启动：%@</source>
        <translation>לא ניתן לשנות את ההפעלה בעת הכניסה: %@</translation>
    </message>
    <message>
        <source>无法保存设置：</source>
        <translation>לא ניתן לשמור את ההגדרות: </translation>
    </message>
    <message>
        <source>无法保存设置：%@</source>
        <translation>לא ניתן לשמור את ההגדרות: %@</translation>
    </message>
    <message>
        <source>无法监听快捷键（%ld）。</source>
        <translation>לא ניתן להאזין לקיצור המקשים (%ld).</translation>
    </message>
    <message>
        <source>无法读取这张图片。</source>
        <translation>לא ניתן לקרוא את התמונה הזו.</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>יפנית</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>הצגת החלון הראשי</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>העדכון נכשל</translation>
    </message>
    <message>
        <source>更新已交给系统的软件安装程序。</source>
        <translation>העדכון הועבר למתקין התוכנות של שולחן העבודה.</translation>
    </message>
    <message>
        <source>更新已准备好安装</source>
        <translation>מוכן להתקנה</translation>
    </message>
    <message>
        <source>更新已安装</source>
        <translation>העדכון הותקן</translation>
    </message>
    <message>
        <source>本地存在同名模型，请移走后重试下载。</source>
        <translation>כבר קיים מודל באותו שם. יש להעביר אותו למקום אחר ולהוריד שוב.</translation>
    </message>
    <message>
        <source>本地模型</source>
        <translation>מודלים מקומיים</translation>
    </message>
    <message>
        <source>本机推理服务返回 HTTP %ld，未生成成功报告。</source>
        <translation>שירות ההסקה המקומי החזיר HTTP %ld. לא נוצר דוח הצלחה.</translation>
    </message>
    <message>
        <source>本机服务的模型与 所选 Hy-MT2 模型不符，已停止翻译。</source>
        <translation>השירות המקומי מריץ מודל שונה ממודל Hy-MT2 שנבחר. התרגום נעצר.</translation>
    </message>
    <message>
        <source>本机离线识别，图像不会离开这台电脑</source>
        <translation>זיהוי לא מקוון; התמונה אף פעם לא יוצאת מהמחשב הזה</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>הרשאות</translation>
    </message>
    <message>
        <source>查看模型文件</source>
        <translation>הצגת קובצי המודל</translation>
    </message>
    <message>
        <source>校验失败：请将这个模型文件移出模型文件夹，刷新后重新下载。</source>
        <translation>האימות נכשל: יש להוציא את קובץ המודל הזה מתיקיית המודלים, לרענן ולהוריד שוב.</translation>
    </message>
    <message>
        <source>桌面已绑定：%@</source>
        <translation>הוקצה על ידי שולחן העבודה: %@</translation>
    </message>
    <message>
        <source>桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。</source>
        <translation>שולחן העבודה סירב לצילום המסך. יש לאפשר ל־Tolvi לצלם את המסך בהגדרות הפרטיות של שולחן העבודה ולנסות שוב.</translation>
    </message>
    <message>
        <source>桌面未绑定快捷键。请重新选择快捷键，或在桌面的键盘设置中设置。</source>
        <translation>שולחן העבודה לא הקצה את קיצור המקשים. יש לבחור אותו שוב או להקצות אותו בהגדרות המקלדת של שולחן העבודה.</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>בדיקת עדכונים…</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>בדיקה</translation>
    </message>
    <message>
        <source>模型下载失败，请检查网络后重试。</source>
        <translation>הורדת המודל נכשלה. יש לבדוק את החיבור לרשת ולנסות שוב.</translation>
    </message>
    <message>
        <source>模型已下载，可开始翻译。</source>
        <translation>המודל הורד. אפשר להתחיל לתרגם.</translation>
    </message>
    <message>
        <source>模型文件大小不正确，请重新下载。</source>
        <translation>גודל קובץ המודל שגוי. יש להוריד אותו שוב.</translation>
    </message>
    <message>
        <source>模型文件约 %@；运行内存另计。登录启动应用不会自动启动模型服务。</source>
        <translation>גודל קובץ המודל הוא כ־%@, ונוסף על כך נדרש זיכרון להרצתו. הפעלת היישום בעת הכניסה אינה מפעילה את שירות המודל.</translation>
    </message>
    <message>
        <source>模型更新需验证新权重和推理运行时的兼容性，当前固定使用已验证的 %@ 版本。</source>
        <translation>עדכוני מודל מחייבים אימות של המשקלות החדשים מול סביבת ההרצה של ההסקה; בינתיים נעשה שימוש בגרסה המאומתת %@.</translation>
    </message>
    <message>
        <source>模型未正常结束输出，可能达到长度限制；未记录为成功翻译。</source>
        <translation>המודל לא סיים את הפלט שלו כרגיל, ייתכן שבשל מגבלת האורך. לא נרשם כתרגום מוצלח.</translation>
    </message>
    <message>
        <source>模型校验失败，请重新下载。</source>
        <translation>אימות המודל נכשל. יש להוריד אותו שוב.</translation>
    </message>
    <message>
        <source>模型返回了空译文，未记录为成功翻译。</source>
        <translation>המודל החזיר תרגום ריק. לא נרשם כתרגום מוצלח.</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>מוריד את העדכון…</translation>
    </message>
    <message>
        <source>正在下载模型…</source>
        <translation>מוריד את המודל…</translation>
    </message>
    <message>
        <source>正在从原应用获取文字</source>
        <translation>מקבל טקסט מיישום המקור</translation>
    </message>
    <message>
        <source>正在准备翻译引擎</source>
        <translation>מכין את מנוע התרגום</translation>
    </message>
    <message>
        <source>正在准备语言资源并运行…</source>
        <translation>מכין משאבי שפה ומריץ…</translation>
    </message>
    <message>
        <source>正在安装更新…</source>
        <translation>מתקין את העדכון…</translation>
    </message>
    <message>
        <source>正在校验更新…</source>
        <translation>מאמת את העדכון…</translation>
    </message>
    <message>
        <source>正在校验模型…</source>
        <translation>מאמת את המודל…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>בודק אם יש עדכונים…</translation>
    </message>
    <message>
        <source>正在检查本机模型并翻译…</source>
        <translation>בודק את המודל המקומי ומתרגם…</translation>
    </message>
    <message>
        <source>正在润色原文</source>
        <translation>מנסח מחדש את טקסט המקור</translation>
    </message>
    <message>
        <source>正在生成译文</source>
        <translation>מפיק את התרגום</translation>
    </message>
    <message>
        <source>正在获取选中文字…</source>
        <translation>מקבל את הטקסט הנבחר…</translation>
    </message>
    <message>
        <source>正在识别文字</source>
        <translation>מזהה טקסט</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>מזהה טקסט…</translation>
    </message>
    <message>
        <source>正在读取原应用的选中文字…</source>
        <translation>קורא את הטקסט הנבחר ביישום המקור…</translation>
    </message>
    <message>
        <source>正在读取选中文字…</source>
        <translation>קורא את הטקסט הנבחר…</translation>
    </message>
    <message>
        <source>正在读取选区</source>
        <translation>קורא את הבחירה</translation>
    </message>
    <message>
        <source>此安装未附带 1.25-bit 轻量模型，只能使用 Q4 模型：下载或导入后，由系统的 llama-server（%@）运行。</source>
        <translation>התקנה זו אינה כוללת את המודל הקל של 1.25 סיביות, ולכן רק מודל Q4 יכול לפעול: לאחר הורדתו או ייבואו, llama-server של המערכת (%@) מריץ אותו.</translation>
    </message>
    <message>
        <source>此应用尚未开放所选的 Hy-MT2 目标语言。</source>
        <translation>יישום זה עדיין אינו מציע את שפת היעד שנבחרה ב־Hy-MT2.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译屏幕区域”操作或命令 tolvi --translate-region 设置快捷键。</source>
        <translation>שולחן עבודה זה אינו מספק ליישומים קיצורי מקשים גלובליים. בהגדרות המקלדת של שולחן העבודה יש להקצות קיצור מקשים לפעולה "תרגום אזור במסך" או לפקודה tolvi --translate-region.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。</source>
        <translation>שולחן עבודה זה אינו מספק ליישומים קיצורי מקשים גלובליים. בהגדרות המקלדת של שולחן העבודה יש להקצות קיצור מקשים לפעולה "תרגום הטקסט הנבחר" או לפקודה tolvi --translate-selection.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供屏幕截图，无法翻译屏幕区域。</source>
        <translation>שולחן עבודה זה אינו מאפשר ליישומים לצלם את המסך, ולכן אי אפשר לתרגם אזור במסך.</translation>
    </message>
    <message>
        <source>没有可读取的来源应用。请回到原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>אין יישום מקור לקרוא ממנו. יש לחזור ליישום, לבחור טקסט ואז ללחוץ על הסמל של Tolvi במגש המערכת שבלוח.</translation>
    </message>
    <message>
        <source>没有识别出文字。</source>
        <translation>לא זוהה טקסט.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。此桌面不允许自动复制：请在支持辅助功能的应用中选中文字，或复制文字后在主窗口中翻译。</source>
        <translation>לא נקרא טקסט נבחר. שולחן עבודה זה אינו מאפשר העתקה אוטומטית: יש לבחור את הטקסט ביישום שתומך בנגישות, או להעתיק אותו ולתרגם אותו בחלון הראשי.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。</source>
        <translation>לא נקרא טקסט נבחר. ייתכן שהיישום אינו חושף את הבחירה שלו או אינו מגיב להעתקה אוטומטית. יש לבחור את הטקסט מחדש ולנסות שוב.</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>צרפתית</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>פולנית</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>פרסית</translation>
    </message>
    <message>
        <source>泰卢固语</source>
        <translation>טלוגו</translation>
    </message>
    <message>
        <source>泰米尔语</source>
        <translation>טמילית</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>תאית</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>בהירה</translation>
    </message>
    <message>
        <source>润色目前支持中文和英文，请输入完整句子。</source>
        <translation>הניסוח מחדש תומך כרגע בסינית ובאנגלית בלבד. נא להזין משפטים שלמים.</translation>
    </message>
    <message>
        <source>润色结果</source>
        <translation>טקסט מנוסח מחדש</translation>
    </message>
    <message>
        <source>润色风格</source>
        <translation>סגנון ניסוח מחדש</translation>
    </message>
    <message>
        <source>润色（实验性）</source>
        <translation>ניסוח מחדש (ניסיוני)</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>כהה</translation>
    </message>
    <message>
        <source>混元 Hy-MT2 · 本机模型</source>
        <translation>Hunyuan Hy-MT2 · מודל מקומי</translation>
    </message>
    <message>
        <source>混元模型</source>
        <translation>מודל Hunyuan</translation>
    </message>
    <message>
        <source>混元模型已停止</source>
        <translation>מודל Hunyuan נעצר</translation>
    </message>
    <message>
        <source>混元模型已启动</source>
        <translation>מודל Hunyuan הופעל</translation>
    </message>
    <message>
        <source>混元模型未就绪</source>
        <translation>מודל Hunyuan אינו מוכן</translation>
    </message>
    <message>
        <source>混元模型未运行</source>
        <translation>מודל Hunyuan אינו פועל</translation>
    </message>
    <message>
        <source>混元模型运行中</source>
        <translation>מודל Hunyuan פועל</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>גרסה</translation>
    </message>
    <message>
        <source>版本与更新</source>
        <translation>גרסה ועדכונים</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>מצב</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>שפת הממשק</translation>
    </message>
    <message>
        <source>登录时启动应用</source>
        <translation>הפעלה בעת הכניסה</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>שפת היעד</translation>
    </message>
    <message>
        <source>目标语言已切换。</source>
        <translation>שפת היעד שונתה.</translation>
    </message>
    <message>
        <source>离线桌面翻译。</source>
        <translation>תרגום לא מקוון לשולחן העבודה.</translation>
    </message>
    <message>
        <source>立即安装</source>
        <translation>התקנה כעת</translation>
    </message>
    <message>
        <source>等待系统批准，请在登录项中允许此应用。</source>
        <translation>ממתין לאישור המערכת. יש לאשר את היישום בפריטי הכניסה.</translation>
    </message>
    <message>
        <source>等待译文</source>
        <translation>ממתין לתרגום</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>סינית (פשוטה)</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>סינית (מסורתית)</translation>
    </message>
    <message>
        <source>结果可能改变了原意，已拦截。请重试。</source>
        <translation>ייתכן שהתוצאה שינתה את המשמעות ולכן נחסמה. נא לנסות שוב.</translation>
    </message>
    <message>
        <source>缅甸语</source>
        <translation>בורמזית</translation>
    </message>
    <message>
        <source>编码失败：</source>
        <translation>הקידוד נכשל: </translation>
    </message>
    <message>
        <source>编码失败：%@</source>
        <translation>הקידוד נכשל: %@</translation>
    </message>
    <message>
        <source>缺少文字识别的语言数据。请安装 Debian 软件包 %@。</source>
        <translation>חסרים נתוני זיהוי טקסט לשפה זו. יש להתקין את חבילת ה־Debian הבאה: %@.</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>תרגום</translation>
    </message>
    <message>
        <source>翻译完成。</source>
        <translation>התרגום הושלם.</translation>
    </message>
    <message>
        <source>翻译屏幕区域…</source>
        <translation>תרגום אזור במסך…</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>מנוע תרגום</translation>
    </message>
    <message>
        <source>翻译窗口保持置顶</source>
        <translation>השארת חלון התרגום מעל חלונות אחרים</translation>
    </message>
    <message>
        <source>翻译设置已更改，请按当前设置重新翻译。</source>
        <translation>הגדרות התרגום השתנו. יש לתרגם שוב עם ההגדרות הנוכחיות.</translation>
    </message>
    <message>
        <source>翻译选中文字</source>
        <translation>תרגום הטקסט הנבחר</translation>
    </message>
    <message>
        <source>翻译选区</source>
        <translation>תרגום הבחירה</translation>
    </message>
    <message>
        <source>自动下载并安装更新</source>
        <translation>הורדה והתקנה אוטומטית של עדכונים</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>בדיקה אוטומטית של עדכונים</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>זיהוי אוטומטי</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>זיהוי אוטומטי</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>אנגלית</translation>
    </message>
    <message>
        <source>苹果内置翻译</source>
        <translation>תרגום לא מקוון של המערכת (Apertium)</translation>
    </message>
    <message>
        <source>苹果内置翻译 · 首次使用可能需要下载语言资源</source>
        <translation>תרגום לא מקוון של המערכת (Apertium) · צמדי השפות מותקנים כחבילות מערכת</translation>
    </message>
    <message>
        <source>苹果的语言选项来自本机系统；首次使用可能需要下载语言资源。混元的语言质量需按实际文本检查。</source>
        <translation>השפות של מנוע המערכת הן צמדי השפות של Apertium המותקנים במחשב זה. כדאי לבדוק את האיכות של Hunyuan על הטקסטים שלך.</translation>
    </message>
    <message>
        <source>苹果翻译不支持此语言组合，或原文与目标语言相同。请调整语言设置。</source>
        <translation>תרגום המערכת (Apertium) אינו תומך בצמד שפות זה, או ששפת המקור ושפת היעד זהות. יש לשנות את הגדרות השפה.</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>הולנדית</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>פיליפינית</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>פורטוגזית</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>ספרדית</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>הגדרות…</translation>
    </message>
    <message>
        <source>识别已取消。</source>
        <translation>הזיהוי בוטל.</translation>
    </message>
    <message>
        <source>识别结果可能有误，请核对原文后点击翻译。</source>
        <translation>הטקסט שזוהה עלול להכיל שגיאות. יש לבדוק אותו ואז ללחוץ על "תרגום".</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>אבחון</translation>
    </message>
    <message>
        <source>译为</source>
        <translation>תרגום אל</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>תרגום</translation>
    </message>
    <message>
        <source>译文将显示在这里</source>
        <translation>התרגום יופיע כאן</translation>
    </message>
    <message>
        <source>请先下载 Hy-MT2 Q4 模型，再开始翻译。</source>
        <translation>יש להוריד תחילה את מודל Hy-MT2 Q4, ואז להתחיל לתרגם.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>יש לבחור טקסט ביישום, ואז ללחוץ על הסמל של Tolvi במגש המערכת שבלוח.</translation>
    </message>
    <message>
        <source>请输入非空原文。</source>
        <translation>נא להזין טקסט מקור.</translation>
    </message>
    <message>
        <source>请输入非空文本，并至少运行一次。</source>
        <translation>יש להזין טקסט ולהריץ לפחות פעם אחת.</translation>
    </message>
    <message>
        <source>读取已取消。</source>
        <translation>הקריאה בוטלה.</translation>
    </message>
    <message>
        <source>读取期间来源应用或剪贴板发生变化，已停止读取。请回到原应用重新选中文字。</source>
        <translation>יישום המקור או לוח הגזירים השתנו במהלך הקריאה, ולכן הקריאה נעצרה. יש לחזור ליישום ולבחור את הטקסט מחדש.</translation>
    </message>
    <message>
        <source>读取选区后自动翻译</source>
        <translation>תרגום אוטומטי לאחר קריאת הבחירה</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>וייטנאמית</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>לפי המערכת</translation>
    </message>
    <message>
        <source>跳过此版本</source>
        <translation>דילוג על גרסה זו</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>עדכון תוכנה</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>נגישות</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>קלט</translation>
    </message>
    <message>
        <source>运行失败：</source>
        <translation>ההרצה נכשלה: </translation>
    </message>
    <message>
        <source>运行失败：%@</source>
        <translation>ההרצה נכשלה: %@</translation>
    </message>
    <message>
        <source>退出 Tolvi</source>
        <translation>יציאה מ־Tolvi</translation>
    </message>
    <message>
        <source>选中的原文</source>
        <translation>טקסט נבחר</translation>
    </message>
    <message>
        <source>选区已读取，点击翻译开始。</source>
        <translation>הבחירה נקראה. יש ללחוץ על "תרגום" כדי להתחיל.</translation>
    </message>
    <message>
        <source>选区翻译</source>
        <translation>תרגום בחירה</translation>
    </message>
    <message>
        <source>选区翻译快捷键</source>
        <translation>קיצור מקשים לתרגום בחירה</translation>
    </message>
    <message>
        <source>重新启动 Tolvi 后即可使用新版本。</source>
        <translation>יש להפעיל מחדש את Tolvi כדי להשתמש בגרסה החדשה.</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>בדיקה חוזרת</translation>
    </message>
    <message>
        <source>重新检测权限</source>
        <translation>בדיקה חוזרת של ההרשאה</translation>
    </message>
    <message>
        <source>重新读取选区</source>
        <translation>קריאה חוזרת של הבחירה</translation>
    </message>
    <message>
        <source>重新选择屏幕区域</source>
        <translation>בחירת אזור אחר</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>ערבית</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>מדיניות פרטיות</translation>
    </message>
    <message>
        <source>需要辅助功能权限。请点“打开辅助功能设置”，在系统设置中启用 Tolvi，然后回原应用重新选中文字。</source>
        <translation>נדרשת הרשאת נגישות. יש ללחוץ על "פתיחת הגדרות הנגישות", להפעיל טכנולוגיות מסייעות עבור Tolvi, ואז לחזור ליישום ולבחור את הטקסט מחדש.</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>קוריאנית</translation>
    </message>
    <message>
        <source>首次使用需要下载。完成后可离线翻译，测试时模型运行内存约 2.5 GB，实际用量可能变化。</source>
        <translation>השימוש הראשון מחייב הורדה. לאחר מכן אפשר לתרגם במצב לא מקוון. בבדיקות המודל השתמש בכ־2.5 ג״ב זיכרון; השימוש בפועל עשוי להשתנות.</translation>
    </message>
    <message>
        <source>马拉地语</source>
        <translation>מראטהי</translation>
    </message>
    <message>
        <source>马来语</source>
        <translation>מלאית</translation>
    </message>
    <message>
        <source>高棉语</source>
        <translation>חמרית</translation>
    </message>
    <message>
        <source>默认关闭。开启后，仅发送崩溃类型、App 与 macOS 版本、芯片架构及应用代码堆栈位置。</source>
        <translation>כבוי כברירת מחדל. כשהאפשרות פעילה, נשלחים רק סוג הקריסה, גרסאות היישום ו־Linux, ארכיטקטורת המעבד ומיקומי מחסנית הקוד של היישום.</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>מנוע ברירת מחדל</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再按 %@。</source>
        <translation>יש לבחור טקסט ביישום, ואז ללחוץ על %@.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再从主窗口的“翻译”菜单选择“翻译选中文字”。</source>
        <translation>יש לבחור טקסט ביישום, ואז לבחור „תרגום הטקסט הנבחר” מהתפריט „תרגום” בחלון הראשי.</translation>
    </message>
    <message>
        <source>另一个 Tolvi 正在下载这个模型。</source>
        <translation>מופע אחר של Tolvi מוריד את המודל הזה.</translation>
    </message>
    <message>
        <source>下载中断：连接长时间没有收到数据。已下载的部分已保留，可继续下载。</source>
        <translation>ההורדה נקטעה: במשך זמן רב לא הגיעו נתונים. החלק שכבר הורד נשמר, ואפשר להמשיך.</translation>
    </message>
    <message>
        <source>下载中断。已下载的部分已保留，可继续下载。</source>
        <translation>ההורדה נקטעה. החלק שכבר הורד נשמר, ואפשר להמשיך.</translation>
    </message>
    <message>
        <source>下载已暂停，已下载的部分已保留，可继续下载。</source>
        <translation>ההורדה הושהתה. החלק שכבר הורד נשמר, ואפשר להמשיך.</translation>
    </message>
    <message>
        <source>继续下载（已下载 %@）</source>
        <translation>המשך הורדה (הורדו %@)</translation>
    </message>
    <message>
        <source>删除已下载的部分</source>
        <translation>מחיקת החלק שהורד</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余不到 1 分钟</source>
        <translation>%@/שנ׳ · נותרה פחות מדקה</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余约 %lld 分钟</source>
        <translation>%@/שנ׳ · נותרו כ־%lld דק׳</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：请先下载或导入 Hy-MT2 Q4 模型。</source>
        <translation>ניסוח מחדש דורש מודל מקומי שיכול לרוץ כאן: הורידו או ייבאו קודם את מודל Hy-MT2 Q4.</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：此安装未附带本地运行时，也没有找到系统的 llama-server（%@）。</source>
        <translation>ניסוח מחדש דורש מודל מקומי שיכול לרוץ כאן: התקנה זו אינה כוללת סביבת הרצה מקומית, וה־llama-server של המערכת (%@) לא נמצא.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。</source>
        <translation>שולחן העבודה (או יישום אחר) כבר משתמש ב־Ctrl+Alt+T; שולחנות עבודה רבים פותחים בו מסוף. בחרו ב־Ctrl+Alt+רווח במקום.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。</source>
        <translation>שולחן העבודה (או יישום אחר) כבר משתמש ב־Ctrl+Alt+רווח. בחרו ב־Ctrl+Alt+T במקום.</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。下载 Hy-MT2 Q4 模型后，可用本地模型翻译：</source>
        <translation>תרגום לא מקוון של המערכת (Apertium) אינו תומך בשפות שנבחרו. הורידו את מודל Hy-MT2 Q4 כדי לתרגם אותן במודל המקומי:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。本地模型 Hy-MT2 Q4 可以翻译：</source>
        <translation>תרגום לא מקוון של המערכת (Apertium) אינו תומך בשפות שנבחרו. המודל המקומי Hy-MT2 Q4 יכול לתרגם אותן:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。请选择它支持的语言：</source>
        <translation>תרגום לא מקוון של המערכת (Apertium) אינו תומך בשפות שנבחרו. בחרו שפות שהוא תומך בהן:</translation>
    </message>
    <message>
        <source>改用本地模型翻译</source>
        <translation>תרגום במודל המקומי</translation>
    </message>
</context>
</TS>
