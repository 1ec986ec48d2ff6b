<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Localizable</name>
    <message>
        <source> · 系统选区</source>
        <translation> · تحديد النظام</translation>
    </message>
    <message>
        <source> · 自动复制选区（已更新剪贴板）</source>
        <translation> · نُسخ التحديد تلقائيًا (حُدِّثت الحافظة)</translation>
    </message>
    <message>
        <source>%.0f 毫秒</source>
        <translation>%.0f ملّي ثانية</translation>
    </message>
    <message>
        <source>%@ · 系统选区</source>
        <translation>%@ · تحديد النظام</translation>
    </message>
    <message>
        <source>%@ · 自动复制选区（已更新剪贴板）</source>
        <translation>%@ · نُسخ التحديد تلقائيًا (حُدِّثت الحافظة)</translation>
    </message>
    <message>
        <source>%@（此安装未附带）</source>
        <translation>%@ (غير مضمَّن في هذا التثبيت)</translation>
    </message>
    <message>
        <source>%ld 秒</source>
        <translation>%ld ث</translation>
    </message>
    <message>
        <source>%lld pt</source>
        <translation>%lld نقطة</translation>
    </message>
    <message>
        <source>1. 打开系统设置的“辅助功能”页面。
2. 找到 Tolvi，打开右侧开关。
3. 若列表没有此应用，点击“＋”添加当前应用。</source>
        <translation>1. افتح صفحة «إمكانية الوصول» في إعدادات سطح المكتب.
2. شغِّل التقنيات المساعدة ليتمكن Tolvi من قراءة النص المحدد.
3. إن ظل Tolvi عاجزًا عن قراءة النص، فسجِّل الخروج ثم سجِّل الدخول مجددًا.</translation>
    </message>
    <message>
        <source>Another Tolvi instance is using the local model. Quit it and retry.</source>
        <translation>نسخة أخرى من Tolvi تستخدم النموذج المحلي. أنهِها وأعد المحاولة.</translation>
    </message>
    <message>
        <source>Cannot check the local model port.</source>
        <translation>تعذَّر فحص منفذ النموذج المحلي.</translation>
    </message>
    <message>
        <source>Cannot generate local runtime credentials.</source>
        <translation>تعذَّر إنشاء بيانات اعتماد بيئة التشغيل المحلية.</translation>
    </message>
    <message>
        <source>Cannot open the local runtime lock.</source>
        <translation>تعذَّر فتح ملف قفل بيئة التشغيل المحلية.</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>غير رسمي</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>رسمي</translation>
    </message>
    <message>
        <source>JSON 已导出。</source>
        <translation>تم تصدير JSON.</translation>
    </message>
    <message>
        <source>Local Hy-MT2 is not ready. Open Settings and start the local model.</source>
        <translation>Hy-MT2 المحلي غير جاهز. افتح الإعدادات وشغِّل النموذج المحلي.</translation>
    </message>
    <message>
        <source>Local model did not become ready within 120 seconds.</source>
        <translation>لم يصبح النموذج المحلي جاهزًا خلال 120 ثانية.</translation>
    </message>
    <message>
        <source>Local model did not stop. Quit Tolvi and try again.</source>
        <translation>لم يتوقف النموذج المحلي. أنهِ Tolvi وحاول مجددًا.</translation>
    </message>
    <message>
        <source>Local model exited during startup. See hymt-server.log in Tolvi's data folder.</source>
        <translation>خرج النموذج المحلي أثناء بدء التشغيل. راجع hymt-server.log في مجلد بيانات Tolvi.</translation>
    </message>
    <message>
        <source>Packaged runtime signature verification failed. Please reinstall Tolvi.</source>
        <translation>فشل التحقق من توقيع بيئة التشغيل المضمَّنة. يُرجى إعادة تثبيت Tolvi.</translation>
    </message>
    <message>
        <source>Packaged runtime verification failed. Please reinstall Tolvi.</source>
        <translation>فشل التحقق من بيئة التشغيل المضمَّنة. يُرجى إعادة تثبيت Tolvi.</translation>
    </message>
    <message>
        <source>Proofreading</source>
        <translation>تدقيق لغوي</translation>
    </message>
    <message>
        <source>Selected model is missing or failed checksum verification</source>
        <translation>النموذج المحدد مفقود أو فشل التحقق من مجموعه الاختباري</translation>
    </message>
    <message>
        <source>The light model comes only with a packaged local runtime, which this installation does not have. Choose the Q4 model.</source>
        <translation>لا يتوفر النموذج الخفيف إلا مع بيئة تشغيل محلية مضمَّنة، وهي غير موجودة في هذا التثبيت. اختر نموذج Q4.</translation>
    </message>
    <message>
        <source>The local model port is in use. Stop the other local model service and retry.</source>
        <translation>منفذ النموذج المحلي قيد الاستخدام. أوقف خدمة النموذج المحلي الأخرى وأعد المحاولة.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已下载并通过校验。</source>
        <translation>تم تنزيل Tolvi %@ والتحقق منه.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已可用，当前版本为 %@。</source>
        <translation>يتوفر Tolvi %@؛ والإصدار المثبَّت لديك هو %@.</translation>
    </message>
    <message>
        <source>Tolvi %@ 是目前的最新版本。</source>
        <translation>Tolvi %@ هو أحدث إصدار متوفر.</translation>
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
        <translation>Ctrl+Alt+مسافة</translation>
    </message>
    <message>
        <source>⌃⌥T</source>
        <translation>Ctrl+Alt+T</translation>
    </message>
    <message>
        <source>下载已取消，可重新下载。</source>
        <translation>أُلغي التنزيل. يمكنك التنزيل مجددًا.</translation>
    </message>
    <message>
        <source>下载模型（1.13 GB）</source>
        <translation>تنزيل النموذج (1.13 غيغابايت)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>الصينية</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>السمة</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>الأوكرانية</translation>
    </message>
    <message>
        <source>乌尔都语</source>
        <translation>الأردية</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>تبديل اللغتين</translation>
    </message>
    <message>
        <source>以后</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>以后提醒我</source>
        <translation>ذكِّرني لاحقًا</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>المساعدة</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>الروسية</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>关于 Tolvi</source>
        <translation>حول Tolvi</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>معطَّل</translation>
    </message>
    <message>
        <source>准备好后可断网验证。首次使用可能需要下载语言资源。</source>
        <translation>بعد أن يصبح جاهزًا، يمكنك التحقق منه دون اتصال. قد يتطلب الاستخدام الأول تنزيل موارد اللغة.</translation>
    </message>
    <message>
        <source>刷新列表</source>
        <translation>تحديث القائمة</translation>
    </message>
    <message>
        <source>匿名崩溃报告（可选）</source>
        <translation>تقارير الأعطال المجهولة الهوية (اختياري)</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>الهندية</translation>
    </message>
    <message>
        <source>印尼语</source>
        <translation>الإندونيسية</translation>
    </message>
    <message>
        <source>原始权重（保留）</source>
        <translation>الأوزان الأصلية (محفوظة)</translation>
    </message>
    <message>
        <source>原应用</source>
        <translation>التطبيق المصدر</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>النص الأصلي</translation>
    </message>
    <message>
        <source>原文与译文字号</source>
        <translation>حجم النص</translation>
    </message>
    <message>
        <source>原文语言</source>
        <translation>لغة المصدر</translation>
    </message>
    <message>
        <source>原文语言和目标语言相同，请选择不同的目标语言。</source>
        <translation>لغة المصدر ولغة الهدف متطابقتان. اختر لغة هدف مختلفة.</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>يتوفر إصدار جديد من Tolvi</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>إلغاء التنزيل</translation>
    </message>
    <message>
        <source>古吉拉特语</source>
        <translation>الغوجاراتية</translation>
    </message>
    <message>
        <source>可用，未使用</source>
        <translation>متوفر، غير مستخدَم</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>图片 · 识别语言：%@</source>
        <translation>صورة · لغة التعرّف: %@</translation>
    </message>
    <message>
        <source>图片太大，无法识别。</source>
        <translation>الصورة أكبر من أن يُتعرَّف عليها.</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>التركية</translation>
    </message>
    <message>
        <source>在 Finder 中显示模型</source>
        <translation>إظهار النماذج في مدير الملفات</translation>
    </message>
    <message>
        <source>在原应用选中文字后按快捷键，即可打开翻译窗口。</source>
        <translation>حدِّد نصًا في أي تطبيق واضغط الاختصار لفتح نافذة الترجمة.</translation>
    </message>
    <message>
        <source>在浏览器中查看发布说明</source>
        <translation>عرض ملاحظات الإصدار في المتصفح</translation>
    </message>
    <message>
        <source>复制润色结果</source>
        <translation>نسخ النص المُعاد صياغته</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>نسخ الترجمة</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>好</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>孟加拉语</source>
        <translation>البنغالية</translation>
    </message>
    <message>
        <source>安装更新</source>
        <translation>تثبيت التحديث</translation>
    </message>
    <message>
        <source>完成 %ld 条测量。导出 JSON 可查看每条原文和译文。</source>
        <translation>عدد القياسات المكتملة: %ld. صدِّر JSON لعرض كل نص أصلي وترجمته.</translation>
    </message>
    <message>
        <source>实验性润色：使用 Hy-MT2，请检查原意。</source>
        <translation>إعادة صياغة تجريبية باستخدام Hy-MT2. تحقق من أن المعنى لم يتغير.</translation>
    </message>
    <message>
        <source>密码输入框中的内容不读取。</source>
        <translation>لا يُقرأ النص في حقول كلمات المرور أبدًا.</translation>
    </message>
    <message>
        <source>导入模型…</source>
        <translation>استيراد نموذج…</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>تصدير JSON</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>فشل التصدير: </translation>
    </message>
    <message>
        <source>导出失败：%@</source>
        <translation>فشل التصدير: %@</translation>
    </message>
    <message>
        <source>将 GGUF 模型拖到这里</source>
        <translation>أفلِت نماذج GGUF هنا</translation>
    </message>
    <message>
        <source>尚未授权</source>
        <translation>غير ممنوح</translation>
    </message>
    <message>
        <source>尚未检测</source>
        <translation>لم يُفحص بعد</translation>
    </message>
    <message>
        <source>屏幕区域 · 识别语言：%@</source>
        <translation>منطقة من الشاشة · لغة التعرّف: %@</translation>
    </message>
    <message>
        <source>屏幕区域翻译快捷键</source>
        <translation>اختصار ترجمة منطقة من الشاشة</translation>
    </message>
    <message>
        <source>已导入，尚未接入运行时</source>
        <translation>مستورَد، ولم تستخدمه بيئة التشغيل بعد</translation>
    </message>
    <message>
        <source>已找到本地模型，启用时会校验。</source>
        <translation>عُثر على نموذج محلي. سيُتحقق منه عند تشغيله.</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>ممنوح</translation>
    </message>
    <message>
        <source>已是最新版本</source>
        <translation>لديك أحدث إصدار</translation>
    </message>
    <message>
        <source>希伯来语</source>
        <translation>العبرية</translation>
    </message>
    <message>
        <source>帮助与隐私</source>
        <translation>المساعدة والخصوصية</translation>
    </message>
    <message>
        <source>应用更新渠道尚未配置；当前使用本机编译版本。</source>
        <translation>لم تُضبط قناة للتحديثات؛ هذا إصدار مبنيّ محليًا.</translation>
    </message>
    <message>
        <source>开启前此提示会一直保留；授权后自动检测。</source>
        <translation>سيبقى هذا التنبيه ظاهرًا إلى أن يُمنح الإذن، ويُعاد الفحص تلقائيًا.</translation>
    </message>
    <message>
        <source>开启辅助功能，才能翻译其他应用的选中文字</source>
        <translation>شغِّل إمكانية الوصول لترجمة النصوص المحددة في التطبيقات الأخرى</translation>
    </message>
    <message>
        <source>引擎返回了空译文，未生成成功报告。</source>
        <translation>أعاد المحرك ترجمة فارغة. لم يُنشأ تقرير نجاح.</translation>
    </message>
    <message>
        <source>当前使用</source>
        <translation>قيد الاستخدام</translation>
    </message>
    <message>
        <source>当前语言不可用</source>
        <translation>اللغة الحالية غير متوفرة</translation>
    </message>
    <message>
        <source>待发送报告超过 7 天后，会在应用下次处理报告时丢弃；关闭后取消发送并删除待发送报告，已送达的报告无法撤回。网络服务会处理 IP 地址，但不会将其存入报告或访问日志。</source>
        <translation>تُحذف التقارير المعلّقة التي مضى عليها أكثر من 7 أيام في المرة التالية التي يعالج فيها التطبيق التقارير. يؤدي إيقاف هذا الخيار إلى إلغاء الإرسال وحذف التقارير المعلّقة؛ أما التقارير التي سبق تسليمها فلا يمكن سحبها. تعالج خدمة الشبكة عناوين IP لكنها لا تخزّنها في التقارير ولا في سجلات الوصول.</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>الألمانية</translation>
    </message>
    <message>
        <source>快捷键可能被其他应用占用（%ld），请换一个。</source>
        <translation>قد يكون الاختصار مستخدَمًا من تطبيق آخر (%ld). اختر اختصارًا مختلفًا.</translation>
    </message>
    <message>
        <source>快捷键监听不可用。</source>
        <translation>الاختصار غير متاح.</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>الإيطالية</translation>
    </message>
    <message>
        <source>打开辅助功能设置</source>
        <translation>فتح إعدادات إمكانية الوصول</translation>
    </message>
    <message>
        <source>报告发送已关闭，但无法删除本地待发送报告。请检查本机文件权限后重启应用重试。</source>
        <translation>إرسال التقارير متوقف، لكن تعذَّر حذف التقارير المحلية المعلّقة. تحقق من أذونات الملفات، ثم أعد تشغيل التطبيق وحاول مجددًا.</translation>
    </message>
    <message>
        <source>报告绝不包含原文、译文、选中的文字、剪贴板内容、电子邮件地址、设备标识符、用户名或文件路径。</source>
        <translation>لا تتضمن التقارير أبدًا النص الأصلي أو الترجمات أو النص المحدد أو محتوى الحافظة أو عناوين البريد الإلكتروني أو معرّفات الأجهزة أو أسماء المستخدمين أو مسارات الملفات.</translation>
    </message>
    <message>
        <source>拖动鼠标框选要翻译的文字 · Enter 选择整个屏幕 · Esc 取消</source>
        <translation>اسحب فوق النص المراد ترجمته · Enter: الشاشة كاملة · Esc: إلغاء</translation>
    </message>
    <message>
        <source>按快捷键后拖动鼠标框选屏幕上的文字，即可识别并翻译，适用于图片和无法选中的文字。</source>
        <translation>اضغط الاختصار ثم اسحب فوق نص على الشاشة للتعرّف عليه وترجمته: للصور وللنص الذي لا يمكن تحديده.</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>التشيكية</translation>
    </message>
    <message>
        <source>操作与启动</source>
        <translation>السلوك وبدء التشغيل</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>فشلت العملية</translation>
    </message>
    <message>
        <source>文字已识别，点击翻译开始。</source>
        <translation>تم التعرّف على النص. انقر «ترجمة» للبدء.</translation>
    </message>
    <message>
        <source>文字识别引擎无法加载语言数据。请重新安装 tesseract-ocr 的语言数据软件包。</source>
        <translation>تعذّر على محرّك التعرّف على النص تحميل بيانات اللغة. أعد تثبيت حزم بيانات اللغة الخاصة بـ tesseract-ocr.</translation>
    </message>
    <message>
        <source>文字识别超时。请选择较小的区域后再试。</source>
        <translation>استغرق التعرّف على النص وقتًا طويلًا. اختر منطقة أصغر وأعد المحاولة.</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>تعذّر التقاط الشاشة.</translation>
    </message>
    <message>
        <source>无法更改登录启动：</source>
        <translation>تعذَّر تغيير التشغيل عند تسجيل الدخول: </translation>
    </message>
    <message>
        <source>无法更改登录启动：%@</source>
        <translation>تعذَّر تغيير التشغيل عند تسجيل الدخول: %@</translation>
    </message>
    <message>
        <source>无法保存设置：</source>
        <translation>تعذَّر حفظ الإعدادات: </translation>
    </message>
    <message>
        <source>无法保存设置：%@</source>
        <translation>تعذَّر حفظ الإعدادات: %@</translation>
    </message>
    <message>
        <source>无法监听快捷键（%ld）。</source>
        <translation>تعذَّر رصد الاختصار (%ld).</translation>
    </message>
    <message>
        <source>无法读取这张图片。</source>
        <translation>تعذّرت قراءة هذه الصورة.</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>اليابانية</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>إظهار النافذة الرئيسية</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>فشل التحديث</translation>
    </message>
    <message>
        <source>更新已交给系统的软件安装程序。</source>
        <translation>أُحيل التحديث إلى مثبِّت البرمجيات في سطح المكتب.</translation>
    </message>
    <message>
        <source>更新已准备好安装</source>
        <translation>جاهز للتثبيت</translation>
    </message>
    <message>
        <source>更新已安装</source>
        <translation>تم تثبيت التحديث</translation>
    </message>
    <message>
        <source>本地存在同名模型，请移走后重试下载。</source>
        <translation>يوجد نموذج بالاسم نفسه. انقله إلى مكان آخر ثم نزِّله مجددًا.</translation>
    </message>
    <message>
        <source>本地模型</source>
        <translation>النماذج المحلية</translation>
    </message>
    <message>
        <source>本机推理服务返回 HTTP %ld，未生成成功报告。</source>
        <translation>أعادت خدمة الاستدلال المحلية الرمز HTTP %ld. لم يُنشأ تقرير نجاح.</translation>
    </message>
    <message>
        <source>本机服务的模型与 所选 Hy-MT2 模型不符，已停止翻译。</source>
        <translation>تشغِّل الخدمة المحلية نموذجًا مختلفًا عن نموذج Hy-MT2 المحدد. توقفت الترجمة.</translation>
    </message>
    <message>
        <source>本机离线识别，图像不会离开这台电脑</source>
        <translation>تعرّف دون اتصال؛ لا تغادر الصورة هذا الحاسوب أبدًا</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>الأذونات</translation>
    </message>
    <message>
        <source>查看模型文件</source>
        <translation>إظهار ملفات النموذج</translation>
    </message>
    <message>
        <source>校验失败：请将这个模型文件移出模型文件夹，刷新后重新下载。</source>
        <translation>فشل التحقق: انقل ملف النموذج هذا خارج مجلد النماذج، ثم حدِّث القائمة ونزِّله مجددًا.</translation>
    </message>
    <message>
        <source>桌面已绑定：%@</source>
        <translation>عيَّنه سطح المكتب: %@</translation>
    </message>
    <message>
        <source>桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。</source>
        <translation>رفض سطح المكتب لقطة الشاشة. اسمح لـ Tolvi بالتقاط لقطات للشاشة في إعدادات الخصوصية لسطح المكتب، ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>桌面未绑定快捷键。请重新选择快捷键，或在桌面的键盘设置中设置。</source>
        <translation>لم يعيِّن سطح المكتب الاختصار. اختره مجددًا، أو عيِّنه في إعدادات لوحة المفاتيح لسطح المكتب.</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>التحقق من وجود تحديثات…</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>فحص</translation>
    </message>
    <message>
        <source>模型下载失败，请检查网络后重试。</source>
        <translation>فشل تنزيل النموذج. تحقق من اتصالك بالشبكة وحاول مجددًا.</translation>
    </message>
    <message>
        <source>模型已下载，可开始翻译。</source>
        <translation>تم تنزيل النموذج. يمكنك بدء الترجمة.</translation>
    </message>
    <message>
        <source>模型文件大小不正确，请重新下载。</source>
        <translation>حجم ملف النموذج غير صحيح. نزِّله مجددًا.</translation>
    </message>
    <message>
        <source>模型文件约 %@；运行内存另计。登录启动应用不会自动启动模型服务。</source>
        <translation>يبلغ حجم ملف النموذج نحو %@، وتُضاف إليه الذاكرة اللازمة لتشغيله. تشغيل التطبيق عند تسجيل الدخول لا يشغِّل خدمة النموذج.</translation>
    </message>
    <message>
        <source>模型更新需验证新权重和推理运行时的兼容性，当前固定使用已验证的 %@ 版本。</source>
        <translation>تتطلب تحديثات النموذج التحقق من الأوزان الجديدة مع بيئة تشغيل الاستدلال؛ لذا يُستخدم حاليًا الإصدار %@ المُتحقَّق منه.</translation>
    </message>
    <message>
        <source>模型未正常结束输出，可能达到长度限制；未记录为成功翻译。</source>
        <translation>لم يُنهِ النموذج مخرجاته بشكل طبيعي، ربما لبلوغه حد الطول. لم تُسجَّل كترجمة ناجحة.</translation>
    </message>
    <message>
        <source>模型校验失败，请重新下载。</source>
        <translation>فشل التحقق من النموذج. نزِّله مجددًا.</translation>
    </message>
    <message>
        <source>模型返回了空译文，未记录为成功翻译。</source>
        <translation>أعاد النموذج ترجمة فارغة. لم تُسجَّل كترجمة ناجحة.</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>جارٍ تنزيل التحديث…</translation>
    </message>
    <message>
        <source>正在下载模型…</source>
        <translation>جارٍ تنزيل النموذج…</translation>
    </message>
    <message>
        <source>正在从原应用获取文字</source>
        <translation>جارٍ جلب النص من التطبيق المصدر</translation>
    </message>
    <message>
        <source>正在准备翻译引擎</source>
        <translation>جارٍ تجهيز محرك الترجمة</translation>
    </message>
    <message>
        <source>正在准备语言资源并运行…</source>
        <translation>جارٍ تجهيز موارد اللغة والتشغيل…</translation>
    </message>
    <message>
        <source>正在安装更新…</source>
        <translation>جارٍ تثبيت التحديث…</translation>
    </message>
    <message>
        <source>正在校验更新…</source>
        <translation>جارٍ التحقق من التحديث…</translation>
    </message>
    <message>
        <source>正在校验模型…</source>
        <translation>جارٍ التحقق من النموذج…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>جارٍ البحث عن تحديثات…</translation>
    </message>
    <message>
        <source>正在检查本机模型并翻译…</source>
        <translation>جارٍ فحص النموذج المحلي والترجمة…</translation>
    </message>
    <message>
        <source>正在润色原文</source>
        <translation>جارٍ إعادة صياغة النص الأصلي</translation>
    </message>
    <message>
        <source>正在生成译文</source>
        <translation>جارٍ إنشاء الترجمة</translation>
    </message>
    <message>
        <source>正在获取选中文字…</source>
        <translation>جارٍ جلب النص المحدد…</translation>
    </message>
    <message>
        <source>正在识别文字</source>
        <translation>جارٍ التعرّف على النص</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>جارٍ التعرّف على النص…</translation>
    </message>
    <message>
        <source>正在读取原应用的选中文字…</source>
        <translation>جارٍ قراءة النص المحدد في التطبيق المصدر…</translation>
    </message>
    <message>
        <source>正在读取选中文字…</source>
        <translation>جارٍ قراءة النص المحدد…</translation>
    </message>
    <message>
        <source>正在读取选区</source>
        <translation>جارٍ قراءة التحديد</translation>
    </message>
    <message>
        <source>此安装未附带 1.25-bit 轻量模型，只能使用 Q4 模型：下载或导入后，由系统的 llama-server（%@）运行。</source>
        <translation>لا يتضمن هذا التثبيت النموذج الخفيف بدقة 1.25 بت، لذا لا يمكن تشغيل إلا نموذج Q4: بعد تنزيله أو استيراده، يشغِّله llama-server الخاص بالنظام (%@).</translation>
    </message>
    <message>
        <source>此应用尚未开放所选的 Hy-MT2 目标语言。</source>
        <translation>لا يوفّر هذا التطبيق بعدُ لغة الهدف المحددة في Hy-MT2.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译屏幕区域”操作或命令 tolvi --translate-region 设置快捷键。</source>
        <translation>لا يوفِّر سطح المكتب هذا اختصارات عامة للتطبيقات. في إعدادات لوحة المفاتيح لسطح المكتب، عيِّن اختصارًا للإجراء «ترجمة منطقة من الشاشة» أو للأمر tolvi --translate-region.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。</source>
        <translation>لا يوفِّر سطح المكتب هذا اختصارات عامة للتطبيقات. في إعدادات لوحة المفاتيح لسطح المكتب، عيِّن اختصارًا للإجراء «ترجمة النص المحدد» أو للأمر tolvi --translate-selection.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供屏幕截图，无法翻译屏幕区域。</source>
        <translation>لا يسمح سطح المكتب هذا للتطبيقات بالتقاط لقطات للشاشة، لذا لا يمكن ترجمة منطقة من الشاشة.</translation>
    </message>
    <message>
        <source>没有可读取的来源应用。请回到原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>لا يوجد تطبيق مصدر للقراءة منه. ارجع إلى التطبيق وحدِّد النص، ثم انقر أيقونة Tolvi في علبة النظام على اللوحة.</translation>
    </message>
    <message>
        <source>没有识别出文字。</source>
        <translation>لم يُتعرَّف على أي نص.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。此桌面不允许自动复制：请在支持辅助功能的应用中选中文字，或复制文字后在主窗口中翻译。</source>
        <translation>لم يُقرأ أي نص محدد. لا يسمح سطح المكتب هذا بالنسخ التلقائي: حدِّد النص في تطبيق يدعم إمكانية الوصول، أو انسخه وترجمه في النافذة الرئيسية.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。</source>
        <translation>لم يُقرأ أي نص محدد. ربما لا يُتيح التطبيق ما حُدِّد فيه أو لا يستجيب للنسخ التلقائي. حدِّد النص مجددًا ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>الفرنسية</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>البولندية</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>الفارسية</translation>
    </message>
    <message>
        <source>泰卢固语</source>
        <translation>التيلوغوية</translation>
    </message>
    <message>
        <source>泰米尔语</source>
        <translation>التاميلية</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>التايلاندية</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>润色目前支持中文和英文，请输入完整句子。</source>
        <translation>تدعم إعادة الصياغة حاليًا الصينية والإنجليزية فقط. يُرجى إدخال جمل كاملة.</translation>
    </message>
    <message>
        <source>润色结果</source>
        <translation>النص المُعاد صياغته</translation>
    </message>
    <message>
        <source>润色风格</source>
        <translation>أسلوب إعادة الصياغة</translation>
    </message>
    <message>
        <source>润色（实验性）</source>
        <translation>إعادة الصياغة (تجريبية)</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>混元 Hy-MT2 · 本机模型</source>
        <translation>Hunyuan Hy-MT2 · نموذج محلي</translation>
    </message>
    <message>
        <source>混元模型</source>
        <translation>نموذج Hunyuan</translation>
    </message>
    <message>
        <source>混元模型已停止</source>
        <translation>توقف نموذج Hunyuan</translation>
    </message>
    <message>
        <source>混元模型已启动</source>
        <translation>بدأ تشغيل نموذج Hunyuan</translation>
    </message>
    <message>
        <source>混元模型未就绪</source>
        <translation>نموذج Hunyuan غير جاهز</translation>
    </message>
    <message>
        <source>混元模型未运行</source>
        <translation>نموذج Hunyuan لا يعمل</translation>
    </message>
    <message>
        <source>混元模型运行中</source>
        <translation>نموذج Hunyuan قيد التشغيل</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>版本与更新</source>
        <translation>الإصدار والتحديثات</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>لغة الواجهة</translation>
    </message>
    <message>
        <source>登录时启动应用</source>
        <translation>التشغيل عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>لغة الهدف</translation>
    </message>
    <message>
        <source>目标语言已切换。</source>
        <translation>تم تغيير لغة الهدف.</translation>
    </message>
    <message>
        <source>离线桌面翻译。</source>
        <translation>ترجمة لسطح المكتب دون اتصال.</translation>
    </message>
    <message>
        <source>立即安装</source>
        <translation>تثبيت الآن</translation>
    </message>
    <message>
        <source>等待系统批准，请在登录项中允许此应用。</source>
        <translation>بانتظار موافقة النظام. اسمح لهذا التطبيق في عناصر تسجيل الدخول.</translation>
    </message>
    <message>
        <source>等待译文</source>
        <translation>بانتظار الترجمة</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>الصينية (المبسّطة)</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>الصينية (التقليدية)</translation>
    </message>
    <message>
        <source>结果可能改变了原意，已拦截。请重试。</source>
        <translation>ربما غيَّرت النتيجة المعنى، لذا حُجبت. يُرجى المحاولة مجددًا.</translation>
    </message>
    <message>
        <source>缅甸语</source>
        <translation>البورمية</translation>
    </message>
    <message>
        <source>编码失败：</source>
        <translation>فشل الترميز: </translation>
    </message>
    <message>
        <source>编码失败：%@</source>
        <translation>فشل الترميز: %@</translation>
    </message>
    <message>
        <source>缺少文字识别的语言数据。请安装 Debian 软件包 %@。</source>
        <translation>بيانات التعرّف على النص لهذه اللغة مفقودة. ثبِّت حزمة Debian التالية: %@.</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>ترجمة</translation>
    </message>
    <message>
        <source>翻译完成。</source>
        <translation>اكتملت الترجمة.</translation>
    </message>
    <message>
        <source>翻译屏幕区域…</source>
        <translation>ترجمة منطقة من الشاشة…</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>محرك الترجمة</translation>
    </message>
    <message>
        <source>翻译窗口保持置顶</source>
        <translation>إبقاء نافذة الترجمة في المقدمة</translation>
    </message>
    <message>
        <source>翻译设置已更改，请按当前设置重新翻译。</source>
        <translation>تغيَّرت إعدادات الترجمة. ترجِم مجددًا بالإعدادات الحالية.</translation>
    </message>
    <message>
        <source>翻译选中文字</source>
        <translation>ترجمة النص المحدد</translation>
    </message>
    <message>
        <source>翻译选区</source>
        <translation>ترجمة التحديد</translation>
    </message>
    <message>
        <source>自动下载并安装更新</source>
        <translation>تنزيل التحديثات وتثبيتها تلقائيًا</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>التحقق من وجود تحديثات تلقائيًا</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>اكتشاف اللغة تلقائيًا</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>اكتشاف تلقائي</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>الإنجليزية</translation>
    </message>
    <message>
        <source>苹果内置翻译</source>
        <translation>ترجمة النظام دون اتصال (Apertium)</translation>
    </message>
    <message>
        <source>苹果内置翻译 · 首次使用可能需要下载语言资源</source>
        <translation>ترجمة النظام دون اتصال (Apertium) · تُثبَّت أزواج اللغات كحزم نظام</translation>
    </message>
    <message>
        <source>苹果的语言选项来自本机系统；首次使用可能需要下载语言资源。混元的语言质量需按实际文本检查。</source>
        <translation>لغات محرك النظام هي أزواج لغات Apertium المثبَّتة على هذا الحاسوب. تحقق من جودة Hunyuan على نصوصك الخاصة.</translation>
    </message>
    <message>
        <source>苹果翻译不支持此语言组合，或原文与目标语言相同。请调整语言设置。</source>
        <translation>لا تدعم ترجمة النظام (Apertium) هذا الزوج اللغوي، أو أن لغة المصدر ولغة الهدف متطابقتان. عدِّل إعدادات اللغة.</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>الهولندية</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>الفلبينية</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>البرتغالية</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>الإسبانية</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>识别已取消。</source>
        <translation>أُلغي التعرّف.</translation>
    </message>
    <message>
        <source>识别结果可能有误，请核对原文后点击翻译。</source>
        <translation>قد يحتوي النص المُتعرَّف عليه على أخطاء. راجعه ثم انقر «ترجمة».</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>التشخيص</translation>
    </message>
    <message>
        <source>译为</source>
        <translation>الترجمة إلى</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>الترجمة</translation>
    </message>
    <message>
        <source>译文将显示在这里</source>
        <translation>ستظهر الترجمة هنا</translation>
    </message>
    <message>
        <source>请先下载 Hy-MT2 Q4 模型，再开始翻译。</source>
        <translation>نزِّل نموذج Hy-MT2 Q4 أولًا، ثم ابدأ الترجمة.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>حدِّد النص في التطبيق، ثم انقر أيقونة Tolvi في علبة النظام على اللوحة.</translation>
    </message>
    <message>
        <source>请输入非空原文。</source>
        <translation>يُرجى إدخال النص المراد ترجمته.</translation>
    </message>
    <message>
        <source>请输入非空文本，并至少运行一次。</source>
        <translation>أدخل نصًا وشغِّل مرة واحدة على الأقل.</translation>
    </message>
    <message>
        <source>读取已取消。</source>
        <translation>أُلغيت القراءة.</translation>
    </message>
    <message>
        <source>读取期间来源应用或剪贴板发生变化，已停止读取。请回到原应用重新选中文字。</source>
        <translation>تغيَّر التطبيق المصدر أو الحافظة أثناء القراءة، لذا توقفت القراءة. ارجع إلى التطبيق وحدِّد النص مجددًا.</translation>
    </message>
    <message>
        <source>读取选区后自动翻译</source>
        <translation>الترجمة تلقائيًا بعد قراءة التحديد</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>الفيتنامية</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>حسب النظام</translation>
    </message>
    <message>
        <source>跳过此版本</source>
        <translation>تخطي هذا الإصدار</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>تحديث البرمجيات</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>إمكانية الوصول</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>الإدخال</translation>
    </message>
    <message>
        <source>运行失败：</source>
        <translation>فشل التشغيل: </translation>
    </message>
    <message>
        <source>运行失败：%@</source>
        <translation>فشل التشغيل: %@</translation>
    </message>
    <message>
        <source>退出 Tolvi</source>
        <translation>إنهاء Tolvi</translation>
    </message>
    <message>
        <source>选中的原文</source>
        <translation>النص المحدد</translation>
    </message>
    <message>
        <source>选区已读取，点击翻译开始。</source>
        <translation>تمت قراءة التحديد. انقر «ترجمة» للبدء.</translation>
    </message>
    <message>
        <source>选区翻译</source>
        <translation>ترجمة التحديد</translation>
    </message>
    <message>
        <source>选区翻译快捷键</source>
        <translation>اختصار ترجمة التحديد</translation>
    </message>
    <message>
        <source>重新启动 Tolvi 后即可使用新版本。</source>
        <translation>أعد تشغيل Tolvi لاستخدام الإصدار الجديد.</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>إعادة الفحص</translation>
    </message>
    <message>
        <source>重新检测权限</source>
        <translation>إعادة فحص الإذن</translation>
    </message>
    <message>
        <source>重新读取选区</source>
        <translation>إعادة قراءة التحديد</translation>
    </message>
    <message>
        <source>重新选择屏幕区域</source>
        <translation>اختيار منطقة أخرى</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message>
        <source>需要辅助功能权限。请点“打开辅助功能设置”，在系统设置中启用 Tolvi，然后回原应用重新选中文字。</source>
        <translation>يلزم إذن إمكانية الوصول. انقر «فتح إعدادات إمكانية الوصول»، وشغِّل التقنيات المساعدة لتطبيق Tolvi، ثم ارجع إلى التطبيق وحدِّد النص مجددًا.</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>الكورية</translation>
    </message>
    <message>
        <source>首次使用需要下载。完成后可离线翻译，测试时模型运行内存约 2.5 GB，实际用量可能变化。</source>
        <translation>يتطلب الاستخدام الأول تنزيلًا، وبعده يمكنك الترجمة دون اتصال. في الاختبارات استخدم النموذج نحو 2.5 غيغابايت من الذاكرة، وقد يختلف الاستخدام الفعلي.</translation>
    </message>
    <message>
        <source>马拉地语</source>
        <translation>الماراثية</translation>
    </message>
    <message>
        <source>马来语</source>
        <translation>الماليزية</translation>
    </message>
    <message>
        <source>高棉语</source>
        <translation>الخميرية</translation>
    </message>
    <message>
        <source>默认关闭。开启后，仅发送崩溃类型、App 与 macOS 版本、芯片架构及应用代码堆栈位置。</source>
        <translation>معطَّل افتراضيًا. عند تفعيله، لا يُرسَل إلا نوع العطل، وإصدارا التطبيق وLinux، ومعمارية المعالج، ومواضع مكدس الشيفرة في التطبيق.</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>المحرك الافتراضي</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再按 %@。</source>
        <translation>حدِّد النص في التطبيق، ثم اضغط %@.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再从主窗口的“翻译”菜单选择“翻译选中文字”。</source>
        <translation>حدِّد النص في التطبيق، ثم اختر «ترجمة النص المحدد» من قائمة «ترجمة» في النافذة الرئيسية.</translation>
    </message>
    <message>
        <source>另一个 Tolvi 正在下载这个模型。</source>
        <translation>نسخة أخرى من Tolvi تنزّل هذا النموذج الآن.</translation>
    </message>
    <message>
        <source>下载中断：连接长时间没有收到数据。已下载的部分已保留，可继续下载。</source>
        <translation>توقّف التنزيل: لم تصل أي بيانات عبر الاتصال لفترة طويلة. تم الاحتفاظ بما نُزّل، ويمكنك المتابعة.</translation>
    </message>
    <message>
        <source>下载中断。已下载的部分已保留，可继续下载。</source>
        <translation>انقطع التنزيل. تم الاحتفاظ بما نُزّل، ويمكنك المتابعة.</translation>
    </message>
    <message>
        <source>下载已暂停，已下载的部分已保留，可继续下载。</source>
        <translation>أُوقف التنزيل مؤقتًا. تم الاحتفاظ بما نُزّل، ويمكنك المتابعة.</translation>
    </message>
    <message>
        <source>继续下载（已下载 %@）</source>
        <translation>متابعة التنزيل (تم تنزيل %@)</translation>
    </message>
    <message>
        <source>删除已下载的部分</source>
        <translation>حذف الجزء الذي تم تنزيله</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余不到 1 分钟</source>
        <translation>%@/ث · أقل من دقيقة متبقية</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余约 %lld 分钟</source>
        <translation>%@/ث · يتبقى نحو %lld دقيقة</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：请先下载或导入 Hy-MT2 Q4 模型。</source>
        <translation>تتطلب إعادة الصياغة نموذجًا محليًا قابلًا للتشغيل: نزّل نموذج Hy-MT2 Q4 أو استورده أولًا.</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：此安装未附带本地运行时，也没有找到系统的 llama-server（%@）。</source>
        <translation>تتطلب إعادة الصياغة نموذجًا محليًا قابلًا للتشغيل: هذا التثبيت لا يتضمن بيئة تشغيل محلية، ولم يُعثر على llama-server الخاص بالنظام (%@).</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。</source>
        <translation>يستخدم سطح المكتب (أو تطبيق آخر) الاختصار Ctrl+Alt+T بالفعل، وكثير من أسطح المكتب تفتح به الطرفية. اختر Ctrl+Alt+مسافة بدلًا منه.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。</source>
        <translation>يستخدم سطح المكتب (أو تطبيق آخر) الاختصار Ctrl+Alt+مسافة بالفعل. اختر Ctrl+Alt+T بدلًا منه.</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。下载 Hy-MT2 Q4 模型后，可用本地模型翻译：</source>
        <translation>لا تدعم ترجمة النظام دون اتصال (Apertium) اللغات المختارة. نزّل نموذج Hy-MT2 Q4 لتترجمها بالنموذج المحلي:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。本地模型 Hy-MT2 Q4 可以翻译：</source>
        <translation>لا تدعم ترجمة النظام دون اتصال (Apertium) اللغات المختارة. يستطيع النموذج المحلي Hy-MT2 Q4 ترجمتها:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。请选择它支持的语言：</source>
        <translation>لا تدعم ترجمة النظام دون اتصال (Apertium) اللغات المختارة. اختر لغات تدعمها:</translation>
    </message>
    <message>
        <source>改用本地模型翻译</source>
        <translation>الترجمة بالنموذج المحلي</translation>
    </message>
</context>
</TS>
