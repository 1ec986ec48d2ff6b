<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur">
<context>
    <name>Localizable</name>
    <message>
        <source> · 系统选区</source>
        <translation> · سسٹم کا انتخاب</translation>
    </message>
    <message>
        <source> · 自动复制选区（已更新剪贴板）</source>
        <translation> · انتخاب خودکار طور پر کاپی ہوا (کلپ بورڈ اپ ڈیٹ ہو گیا)</translation>
    </message>
    <message>
        <source>%.0f 毫秒</source>
        <translation>%.0f ملی سیکنڈ</translation>
    </message>
    <message>
        <source>%@ · 系统选区</source>
        <translation>%@ · سسٹم کا انتخاب</translation>
    </message>
    <message>
        <source>%@ · 自动复制选区（已更新剪贴板）</source>
        <translation>%@ · انتخاب خودکار طور پر کاپی ہوا (کلپ بورڈ اپ ڈیٹ ہو گیا)</translation>
    </message>
    <message>
        <source>%@（此安装未附带）</source>
        <translation>%@ (اس انسٹالیشن میں شامل نہیں)</translation>
    </message>
    <message>
        <source>%ld 秒</source>
        <translation>%ld سیکنڈ</translation>
    </message>
    <message>
        <source>%lld pt</source>
        <translation>%lld پوائنٹ</translation>
    </message>
    <message>
        <source>1. 打开系统设置的“辅助功能”页面。
2. 找到 Tolvi，打开右侧开关。
3. 若列表没有此应用，点击“＋”添加当前应用。</source>
        <translation>1۔ اپنے ڈیسک ٹاپ کی ترتیبات میں “رسائی” کا صفحہ کھولیں۔
2۔ معاون ٹیکنالوجیز آن کریں تاکہ Tolvi منتخب متن پڑھ سکے۔
3۔ اگر Tolvi پھر بھی متن نہ پڑھ سکے تو سائن آؤٹ کر کے دوبارہ سائن ان کریں۔</translation>
    </message>
    <message>
        <source>Another Tolvi instance is using the local model. Quit it and retry.</source>
        <translation>Tolvi کا ایک اور چلتا ہوا نسخہ مقامی ماڈل استعمال کر رہا ہے۔ اسے بند کریں اور دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <source>Cannot check the local model port.</source>
        <translation>مقامی ماڈل کا پورٹ چیک نہیں کیا جا سکتا۔</translation>
    </message>
    <message>
        <source>Cannot generate local runtime credentials.</source>
        <translation>مقامی رن ٹائم کی اسناد تیار نہیں کی جا سکتیں۔</translation>
    </message>
    <message>
        <source>Cannot open the local runtime lock.</source>
        <translation>مقامی رن ٹائم کی لاک فائل نہیں کھولی جا سکتی۔</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>غیر رسمی</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>رسمی</translation>
    </message>
    <message>
        <source>JSON 已导出。</source>
        <translation>JSON برآمد ہو گیا۔</translation>
    </message>
    <message>
        <source>Local Hy-MT2 is not ready. Open Settings and start the local model.</source>
        <translation>مقامی Hy-MT2 تیار نہیں ہے۔ ترتیبات کھولیں اور مقامی ماڈل شروع کریں۔</translation>
    </message>
    <message>
        <source>Local model did not become ready within 120 seconds.</source>
        <translation>مقامی ماڈل 120 سیکنڈ کے اندر تیار نہیں ہوا۔</translation>
    </message>
    <message>
        <source>Local model did not stop. Quit Tolvi and try again.</source>
        <translation>مقامی ماڈل نہیں رکا۔ Tolvi بند کریں اور دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <source>Local model exited during startup. See hymt-server.log in Tolvi's data folder.</source>
        <translation>مقامی ماڈل آغاز کے دوران بند ہو گیا۔ Tolvi کے ڈیٹا فولڈر میں hymt-server.log دیکھیں۔</translation>
    </message>
    <message>
        <source>Packaged runtime signature verification failed. Please reinstall Tolvi.</source>
        <translation>پیکج شدہ رن ٹائم کے دستخط کی تصدیق ناکام ہو گئی۔ براہ کرم Tolvi دوبارہ انسٹال کریں۔</translation>
    </message>
    <message>
        <source>Packaged runtime verification failed. Please reinstall Tolvi.</source>
        <translation>پیکج شدہ رن ٹائم کی تصدیق ناکام ہو گئی۔ براہ کرم Tolvi دوبارہ انسٹال کریں۔</translation>
    </message>
    <message>
        <source>Proofreading</source>
        <translation>پروف ریڈنگ</translation>
    </message>
    <message>
        <source>Selected model is missing or failed checksum verification</source>
        <translation>منتخب ماڈل موجود نہیں یا اس کی چیک سم کی تصدیق ناکام ہو گئی</translation>
    </message>
    <message>
        <source>The light model comes only with a packaged local runtime, which this installation does not have. Choose the Q4 model.</source>
        <translation>ہلکا ماڈل صرف پیکج شدہ مقامی رن ٹائم کے ساتھ آتا ہے، جو اس انسٹالیشن میں نہیں ہے۔ Q4 ماڈل منتخب کریں۔</translation>
    </message>
    <message>
        <source>The local model port is in use. Stop the other local model service and retry.</source>
        <translation>مقامی ماڈل کا پورٹ زیر استعمال ہے۔ دوسری مقامی ماڈل سروس روکیں اور دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <source>Tolvi %@ 已下载并通过校验。</source>
        <translation>Tolvi %@ ڈاؤن لوڈ ہو گیا ہے اور اس کی تصدیق ہو گئی ہے۔</translation>
    </message>
    <message>
        <source>Tolvi %@ 已可用，当前版本为 %@。</source>
        <translation>Tolvi %@ دستیاب ہے؛ آپ کے پاس %@ ہے۔</translation>
    </message>
    <message>
        <source>Tolvi %@ 是目前的最新版本。</source>
        <translation>Tolvi %@ دستیاب تازہ ترین ورژن ہے۔</translation>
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
        <translation>Ctrl+Alt+اسپیس</translation>
    </message>
    <message>
        <source>⌃⌥T</source>
        <translation>Ctrl+Alt+T</translation>
    </message>
    <message>
        <source>下载已取消，可重新下载。</source>
        <translation>ڈاؤن لوڈ منسوخ ہو گیا۔ آپ دوبارہ ڈاؤن لوڈ کر سکتے ہیں۔</translation>
    </message>
    <message>
        <source>下载模型（1.13 GB）</source>
        <translation>ماڈل ڈاؤن لوڈ کریں (1.13 جی بی)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>چینی</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>تھیم</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>یوکرینیائی</translation>
    </message>
    <message>
        <source>乌尔都语</source>
        <translation>اردو</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>زبانیں آپس میں بدلیں</translation>
    </message>
    <message>
        <source>以后</source>
        <translation>بعد میں</translation>
    </message>
    <message>
        <source>以后提醒我</source>
        <translation>مجھے بعد میں یاد دلائیں</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>مدد</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>روسی</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>روکیں</translation>
    </message>
    <message>
        <source>关于 Tolvi</source>
        <translation>Tolvi کے بارے میں</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>بند</translation>
    </message>
    <message>
        <source>准备好后可断网验证。首次使用可能需要下载语言资源。</source>
        <translation>تیار ہونے کے بعد آپ آف لائن اس کی تصدیق کر سکتے ہیں۔ پہلی بار استعمال پر زبان کے وسائل ڈاؤن لوڈ کرنے کی ضرورت پڑ سکتی ہے۔</translation>
    </message>
    <message>
        <source>刷新列表</source>
        <translation>فہرست ریفریش کریں</translation>
    </message>
    <message>
        <source>匿名崩溃报告（可选）</source>
        <translation>گمنام کریش رپورٹس (اختیاری)</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>ہندی</translation>
    </message>
    <message>
        <source>印尼语</source>
        <translation>انڈونیشیائی</translation>
    </message>
    <message>
        <source>原始权重（保留）</source>
        <translation>اصل اوزان (محفوظ رکھے گئے)</translation>
    </message>
    <message>
        <source>原应用</source>
        <translation>ماخذ ایپ</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>ماخذ متن</translation>
    </message>
    <message>
        <source>原文与译文字号</source>
        <translation>متن کا سائز</translation>
    </message>
    <message>
        <source>原文语言</source>
        <translation>ماخذ زبان</translation>
    </message>
    <message>
        <source>原文语言和目标语言相同，请选择不同的目标语言。</source>
        <translation>ماخذ اور ہدف زبانیں ایک جیسی ہیں۔ کوئی مختلف ہدف زبان منتخب کریں۔</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Tolvi کا نیا ورژن دستیاب ہے</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>ڈاؤن لوڈ منسوخ کریں</translation>
    </message>
    <message>
        <source>古吉拉特语</source>
        <translation>گجراتی</translation>
    </message>
    <message>
        <source>可用，未使用</source>
        <translation>دستیاب، زیر استعمال نہیں</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>شروع کریں</translation>
    </message>
    <message>
        <source>图片 · 识别语言：%@</source>
        <translation>تصویر · شناخت کی زبان: %@</translation>
    </message>
    <message>
        <source>图片太大，无法识别。</source>
        <translation>تصویر شناخت کے لیے بہت بڑی ہے۔</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>ترکی</translation>
    </message>
    <message>
        <source>在 Finder 中显示模型</source>
        <translation>فائل مینیجر میں ماڈلز دکھائیں</translation>
    </message>
    <message>
        <source>在原应用选中文字后按快捷键，即可打开翻译窗口。</source>
        <translation>کسی بھی ایپ میں متن منتخب کریں اور ترجمے کی ونڈو کھولنے کے لیے شارٹ کٹ دبائیں۔</translation>
    </message>
    <message>
        <source>在浏览器中查看发布说明</source>
        <translation>براؤزر میں ریلیز نوٹس دیکھیں</translation>
    </message>
    <message>
        <source>复制润色结果</source>
        <translation>دوبارہ لکھا گیا متن کاپی کریں</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>ترجمہ کاپی کریں</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>ظاہری شکل</translation>
    </message>
    <message>
        <source>好</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>孟加拉语</source>
        <translation>بنگالی</translation>
    </message>
    <message>
        <source>安装更新</source>
        <translation>اپ ڈیٹ انسٹال کریں</translation>
    </message>
    <message>
        <source>完成 %ld 条测量。导出 JSON 可查看每条原文和译文。</source>
        <translation>%ld پیمائشیں مکمل ہو گئیں۔ ہر ماخذ متن اور اس کا ترجمہ دیکھنے کے لیے JSON برآمد کریں۔</translation>
    </message>
    <message>
        <source>实验性润色：使用 Hy-MT2，请检查原意。</source>
        <translation>Hy-MT2 کے ذریعے تجرباتی دوبارہ تحریر۔ تسلی کر لیں کہ مفہوم تبدیل نہیں ہوا۔</translation>
    </message>
    <message>
        <source>密码输入框中的内容不读取。</source>
        <translation>پاس ورڈ فیلڈز میں موجود متن کبھی نہیں پڑھا جاتا۔</translation>
    </message>
    <message>
        <source>导入模型…</source>
        <translation>ماڈل درآمد کریں…</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>JSON برآمد کریں</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>برآمد ناکام ہو گئی: </translation>
    </message>
    <message>
        <source>导出失败：%@</source>
        <translation>برآمد ناکام ہو گئی: %@</translation>
    </message>
    <message>
        <source>将 GGUF 模型拖到这里</source>
        <translation>GGUF ماڈلز یہاں ڈراپ کریں</translation>
    </message>
    <message>
        <source>尚未授权</source>
        <translation>اجازت نہیں دی گئی</translation>
    </message>
    <message>
        <source>尚未检测</source>
        <translation>جانچ نہیں ہوئی</translation>
    </message>
    <message>
        <source>屏幕区域 · 识别语言：%@</source>
        <translation>اسکرین کا حصہ · شناخت کی زبان: %@</translation>
    </message>
    <message>
        <source>屏幕区域翻译快捷键</source>
        <translation>اسکرین کے حصے کے ترجمے کا شارٹ کٹ</translation>
    </message>
    <message>
        <source>已导入，尚未接入运行时</source>
        <translation>درآمد ہو گیا، ابھی رن ٹائم کے زیر استعمال نہیں</translation>
    </message>
    <message>
        <source>已找到本地模型，启用时会校验。</source>
        <translation>مقامی ماڈل مل گیا۔ شروع ہونے پر اس کی تصدیق کی جاتی ہے۔</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>اجازت دی گئی</translation>
    </message>
    <message>
        <source>已是最新版本</source>
        <translation>آپ کے پاس تازہ ترین ورژن ہے</translation>
    </message>
    <message>
        <source>希伯来语</source>
        <translation>عبرانی</translation>
    </message>
    <message>
        <source>帮助与隐私</source>
        <translation>مدد اور رازداری</translation>
    </message>
    <message>
        <source>应用更新渠道尚未配置；当前使用本机编译版本。</source>
        <translation>کوئی اپ ڈیٹ چینل کنفیگر نہیں کیا گیا؛ یہ مقامی طور پر بنایا گیا ورژن ہے۔</translation>
    </message>
    <message>
        <source>开启前此提示会一直保留；授权后自动检测。</source>
        <translation>یہ اطلاع رسائی ملنے تک موجود رہے گی؛ اس کی خودکار طور پر دوبارہ جانچ کی جاتی ہے۔</translation>
    </message>
    <message>
        <source>开启辅助功能，才能翻译其他应用的选中文字</source>
        <translation>دوسری ایپس میں منتخب متن کا ترجمہ کرنے کے لیے رسائی آن کریں</translation>
    </message>
    <message>
        <source>引擎返回了空译文，未生成成功报告。</source>
        <translation>انجن نے خالی ترجمہ لوٹایا۔ کوئی کامیاب رپورٹ نہیں بنی۔</translation>
    </message>
    <message>
        <source>当前使用</source>
        <translation>زیر استعمال</translation>
    </message>
    <message>
        <source>当前语言不可用</source>
        <translation>موجودہ زبان دستیاب نہیں</translation>
    </message>
    <message>
        <source>待发送报告超过 7 天后，会在应用下次处理报告时丢弃；关闭后取消发送并删除待发送报告，已送达的报告无法撤回。网络服务会处理 IP 地址，但不会将其存入报告或访问日志。</source>
        <translation>7 دن سے پرانی زیر التوا رپورٹس اگلی بار ایپ کے رپورٹس پر کارروائی کرنے پر ضائع کر دی جاتی ہیں۔ اسے آف کرنے سے بھیجنا منسوخ ہو جاتا ہے اور زیر التوا رپورٹس حذف ہو جاتی ہیں؛ جو رپورٹس پہلے ہی پہنچ چکی ہیں انہیں واپس نہیں لیا جا سکتا۔ نیٹ ورک سروس IP پتوں پر کارروائی کرتی ہے لیکن انہیں رپورٹس یا رسائی لاگز میں محفوظ نہیں کرتی۔</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>جرمن</translation>
    </message>
    <message>
        <source>快捷键可能被其他应用占用（%ld），请换一个。</source>
        <translation>ہو سکتا ہے یہ شارٹ کٹ کسی دوسری ایپ کے زیر استعمال ہو (%ld)۔ کوئی مختلف شارٹ کٹ منتخب کریں۔</translation>
    </message>
    <message>
        <source>快捷键监听不可用。</source>
        <translation>شارٹ کٹ دستیاب نہیں ہے۔</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>اطالوی</translation>
    </message>
    <message>
        <source>打开辅助功能设置</source>
        <translation>رسائی کی ترتیبات کھولیں</translation>
    </message>
    <message>
        <source>报告发送已关闭，但无法删除本地待发送报告。请检查本机文件权限后重启应用重试。</source>
        <translation>رپورٹس بھیجنا بند ہے، لیکن زیر التوا مقامی رپورٹس حذف نہیں ہو سکیں۔ فائل کی اجازتیں چیک کریں، پھر ایپ دوبارہ شروع کر کے دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <source>报告绝不包含原文、译文、选中的文字、剪贴板内容、电子邮件地址、设备标识符、用户名或文件路径。</source>
        <translation>رپورٹس میں ماخذ متن، ترجمے، منتخب متن، کلپ بورڈ کا مواد، ای میل پتے، ڈیوائس شناخت کار، صارف نام یا فائل پاتھ کبھی شامل نہیں ہوتے۔</translation>
    </message>
    <message>
        <source>拖动鼠标框选要翻译的文字 · Enter 选择整个屏幕 · Esc 取消</source>
        <translation>ترجمے کے لیے متن پر ماؤس گھسیٹیں · Enter: پوری اسکرین · Esc: منسوخ</translation>
    </message>
    <message>
        <source>按快捷键后拖动鼠标框选屏幕上的文字，即可识别并翻译，适用于图片和无法选中的文字。</source>
        <translation>شارٹ کٹ دبائیں، پھر اسکرین پر متن کے اوپر ماؤس گھسیٹیں تاکہ اسے پہچان کر اس کا ترجمہ کیا جائے: تصاویر اور ایسے متن کے لیے جسے منتخب نہیں کیا جا سکتا۔</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>چیک</translation>
    </message>
    <message>
        <source>操作与启动</source>
        <translation>رویہ اور آغاز</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>کارروائی ناکام ہو گئی</translation>
    </message>
    <message>
        <source>文字已识别，点击翻译开始。</source>
        <translation>متن شناخت ہو گیا۔ شروع کرنے کے لیے “ترجمہ کریں” پر کلک کریں۔</translation>
    </message>
    <message>
        <source>文字识别引擎无法加载语言数据。请重新安装 tesseract-ocr 的语言数据软件包。</source>
        <translation>متن کی شناخت کا انجن زبان کا ڈیٹا لوڈ نہیں کر سکا۔ tesseract-ocr کے زبان کے ڈیٹا کے پیکیج دوبارہ انسٹال کریں۔</translation>
    </message>
    <message>
        <source>文字识别超时。请选择较小的区域后再试。</source>
        <translation>متن کی شناخت میں بہت زیادہ وقت لگا۔ چھوٹا حصہ منتخب کر کے دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>اسکرین کیپچر نہیں ہو سکی۔</translation>
    </message>
    <message>
        <source>无法更改登录启动：</source>
        <translation>لاگ ان پر لانچ کی ترتیب تبدیل نہیں کی جا سکی: </translation>
    </message>
    <message>
        <source>无法更改登录启动：%@</source>
        <translation>لاگ ان پر لانچ کی ترتیب تبدیل نہیں کی جا سکی: %@</translation>
    </message>
    <message>
        <source>无法保存设置：</source>
        <translation>ترتیبات محفوظ نہیں کی جا سکیں: </translation>
    </message>
    <message>
        <source>无法保存设置：%@</source>
        <translation>ترتیبات محفوظ نہیں کی جا سکیں: %@</translation>
    </message>
    <message>
        <source>无法监听快捷键（%ld）。</source>
        <translation>شارٹ کٹ کو سنا نہیں جا سکتا (%ld)۔</translation>
    </message>
    <message>
        <source>无法读取这张图片。</source>
        <translation>یہ تصویر پڑھی نہیں جا سکتی۔</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>جاپانی</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>مرکزی ونڈو دکھائیں</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>اپ ڈیٹ ناکام ہو گئی</translation>
    </message>
    <message>
        <source>更新已交给系统的软件安装程序。</source>
        <translation>اپ ڈیٹ ڈیسک ٹاپ کے سافٹ ویئر انسٹالر کے حوالے کر دی گئی۔</translation>
    </message>
    <message>
        <source>更新已准备好安装</source>
        <translation>انسٹال کے لیے تیار</translation>
    </message>
    <message>
        <source>更新已安装</source>
        <translation>اپ ڈیٹ انسٹال ہو گئی</translation>
    </message>
    <message>
        <source>本地存在同名模型，请移走后重试下载。</source>
        <translation>اسی نام کا ایک ماڈل پہلے سے موجود ہے۔ اسے کہیں اور منتقل کریں اور دوبارہ ڈاؤن لوڈ کریں۔</translation>
    </message>
    <message>
        <source>本地模型</source>
        <translation>مقامی ماڈلز</translation>
    </message>
    <message>
        <source>本机推理服务返回 HTTP %ld，未生成成功报告。</source>
        <translation>مقامی انفرنس سروس نے HTTP %ld لوٹایا۔ کوئی کامیاب رپورٹ نہیں بنی۔</translation>
    </message>
    <message>
        <source>本机服务的模型与 所选 Hy-MT2 模型不符，已停止翻译。</source>
        <translation>مقامی سروس منتخب Hy-MT2 ماڈل سے مختلف ماڈل چلا رہی ہے۔ ترجمہ روک دیا گیا۔</translation>
    </message>
    <message>
        <source>本机离线识别，图像不会离开这台电脑</source>
        <translation>آف لائن شناخت؛ تصویر کبھی اس کمپیوٹر سے باہر نہیں جاتی</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>اجازتیں</translation>
    </message>
    <message>
        <source>查看模型文件</source>
        <translation>ماڈل فائلیں دکھائیں</translation>
    </message>
    <message>
        <source>校验失败：请将这个模型文件移出模型文件夹，刷新后重新下载。</source>
        <translation>تصدیق ناکام ہو گئی: اس ماڈل فائل کو ماڈلز فولڈر سے باہر منتقل کریں، ریفریش کریں، اور دوبارہ ڈاؤن لوڈ کریں۔</translation>
    </message>
    <message>
        <source>桌面已绑定：%@</source>
        <translation>ڈیسک ٹاپ کی جانب سے مقرر: %@</translation>
    </message>
    <message>
        <source>桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。</source>
        <translation>ڈیسک ٹاپ نے اسکرین شاٹ سے انکار کر دیا۔ ڈیسک ٹاپ کی رازداری کی ترتیبات میں Tolvi کو اسکرین شاٹ لینے کی اجازت دیں، پھر دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <source>桌面未绑定快捷键。请重新选择快捷键，或在桌面的键盘设置中设置。</source>
        <translation>ڈیسک ٹاپ نے شارٹ کٹ مقرر نہیں کیا۔ اسے دوبارہ منتخب کریں، یا ڈیسک ٹاپ کی کی بورڈ ترتیبات میں مقرر کریں۔</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>اپ ڈیٹس چیک کریں…</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>چیک کریں</translation>
    </message>
    <message>
        <source>模型下载失败，请检查网络后重试。</source>
        <translation>ماڈل ڈاؤن لوڈ ناکام ہو گیا۔ اپنا نیٹ ورک چیک کریں اور دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <source>模型已下载，可开始翻译。</source>
        <translation>ماڈل ڈاؤن لوڈ ہو گیا ہے۔ آپ ترجمہ شروع کر سکتے ہیں۔</translation>
    </message>
    <message>
        <source>模型文件大小不正确，请重新下载。</source>
        <translation>ماڈل فائل کا سائز غلط ہے۔ اسے دوبارہ ڈاؤن لوڈ کریں۔</translation>
    </message>
    <message>
        <source>模型文件约 %@；运行内存另计。登录启动应用不会自动启动模型服务。</source>
        <translation>ماڈل فائل تقریباً %@ کی ہے؛ اسے چلانے کے لیے میموری اس کے علاوہ درکار ہے۔ لاگ ان پر ایپ لانچ ہونے سے ماڈل سروس شروع نہیں ہوتی۔</translation>
    </message>
    <message>
        <source>模型更新需验证新权重和推理运行时的兼容性，当前固定使用已验证的 %@ 版本。</source>
        <translation>ماڈل اپ ڈیٹس کے لیے نئے اوزان کی انفرنس رن ٹائم کے ساتھ تصدیق ضروری ہے؛ فی الحال تصدیق شدہ ورژن %@ استعمال ہو رہا ہے۔</translation>
    </message>
    <message>
        <source>模型未正常结束输出，可能达到长度限制；未记录为成功翻译。</source>
        <translation>ماڈل نے اپنا آؤٹ پٹ معمول کے مطابق مکمل نہیں کیا، شاید لمبائی کی حد تک پہنچ گیا۔ اسے کامیاب ترجمے کے طور پر درج نہیں کیا گیا۔</translation>
    </message>
    <message>
        <source>模型校验失败，请重新下载。</source>
        <translation>ماڈل کی تصدیق ناکام ہو گئی۔ اسے دوبارہ ڈاؤن لوڈ کریں۔</translation>
    </message>
    <message>
        <source>模型返回了空译文，未记录为成功翻译。</source>
        <translation>ماڈل نے خالی ترجمہ لوٹایا۔ اسے کامیاب ترجمے کے طور پر درج نہیں کیا گیا۔</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>اپ ڈیٹ ڈاؤن لوڈ ہو رہی ہے…</translation>
    </message>
    <message>
        <source>正在下载模型…</source>
        <translation>ماڈل ڈاؤن لوڈ ہو رہا ہے…</translation>
    </message>
    <message>
        <source>正在从原应用获取文字</source>
        <translation>ماخذ ایپ سے متن حاصل کیا جا رہا ہے</translation>
    </message>
    <message>
        <source>正在准备翻译引擎</source>
        <translation>ترجمے کا انجن تیار کیا جا رہا ہے</translation>
    </message>
    <message>
        <source>正在准备语言资源并运行…</source>
        <translation>زبان کے وسائل تیار کیے جا رہے ہیں اور عمل جاری ہے…</translation>
    </message>
    <message>
        <source>正在安装更新…</source>
        <translation>اپ ڈیٹ انسٹال ہو رہی ہے…</translation>
    </message>
    <message>
        <source>正在校验更新…</source>
        <translation>اپ ڈیٹ کی تصدیق ہو رہی ہے…</translation>
    </message>
    <message>
        <source>正在校验模型…</source>
        <translation>ماڈل کی تصدیق ہو رہی ہے…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>اپ ڈیٹس چیک کی جا رہی ہیں…</translation>
    </message>
    <message>
        <source>正在检查本机模型并翻译…</source>
        <translation>مقامی ماڈل چیک کیا جا رہا ہے اور ترجمہ ہو رہا ہے…</translation>
    </message>
    <message>
        <source>正在润色原文</source>
        <translation>ماخذ متن دوبارہ لکھا جا رہا ہے</translation>
    </message>
    <message>
        <source>正在生成译文</source>
        <translation>ترجمہ تیار کیا جا رہا ہے</translation>
    </message>
    <message>
        <source>正在获取选中文字…</source>
        <translation>منتخب متن حاصل کیا جا رہا ہے…</translation>
    </message>
    <message>
        <source>正在识别文字</source>
        <translation>متن کی شناخت ہو رہی ہے</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>متن کی شناخت ہو رہی ہے…</translation>
    </message>
    <message>
        <source>正在读取原应用的选中文字…</source>
        <translation>ماخذ ایپ کا منتخب متن پڑھا جا رہا ہے…</translation>
    </message>
    <message>
        <source>正在读取选中文字…</source>
        <translation>منتخب متن پڑھا جا رہا ہے…</translation>
    </message>
    <message>
        <source>正在读取选区</source>
        <translation>انتخاب پڑھا جا رہا ہے</translation>
    </message>
    <message>
        <source>此安装未附带 1.25-bit 轻量模型，只能使用 Q4 模型：下载或导入后，由系统的 llama-server（%@）运行。</source>
        <translation>اس انسٹالیشن میں 1.25 بٹ والا ہلکا ماڈل شامل نہیں، اس لیے صرف Q4 ماڈل چل سکتا ہے: ڈاؤن لوڈ یا درآمد ہونے کے بعد اسے سسٹم کا llama-server (%@) چلاتا ہے۔</translation>
    </message>
    <message>
        <source>此应用尚未开放所选的 Hy-MT2 目标语言。</source>
        <translation>یہ ایپ ابھی منتخب Hy-MT2 ہدف زبان پیش نہیں کرتی۔</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译屏幕区域”操作或命令 tolvi --translate-region 设置快捷键。</source>
        <translation>یہ ڈیسک ٹاپ ایپس کو گلوبل شارٹ کٹ فراہم نہیں کرتا۔ ڈیسک ٹاپ کی کی بورڈ ترتیبات میں “اسکرین کے کسی حصے کا ترجمہ کریں” کارروائی یا کمانڈ tolvi --translate-region کے لیے شارٹ کٹ مقرر کریں۔</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。</source>
        <translation>یہ ڈیسک ٹاپ ایپس کو گلوبل شارٹ کٹ فراہم نہیں کرتا۔ ڈیسک ٹاپ کی کی بورڈ ترتیبات میں “منتخب متن کا ترجمہ کریں” کارروائی یا کمانڈ tolvi --translate-selection کے لیے شارٹ کٹ مقرر کریں۔</translation>
    </message>
    <message>
        <source>此桌面不向应用提供屏幕截图，无法翻译屏幕区域。</source>
        <translation>یہ ڈیسک ٹاپ ایپس کو اسکرین شاٹ لینے کی اجازت نہیں دیتا، اس لیے اسکرین کے کسی حصے کا ترجمہ نہیں ہو سکتا۔</translation>
    </message>
    <message>
        <source>没有可读取的来源应用。请回到原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>پڑھنے کے لیے کوئی ماخذ ایپ نہیں ہے۔ ایپ پر واپس جائیں، متن منتخب کریں، پھر پینل کی سسٹم ٹرے میں Tolvi آئیکن پر کلک کریں۔</translation>
    </message>
    <message>
        <source>没有识别出文字。</source>
        <translation>کوئی متن شناخت نہیں ہوا۔</translation>
    </message>
    <message>
        <source>没有读取到选中文字。此桌面不允许自动复制：请在支持辅助功能的应用中选中文字，或复制文字后在主窗口中翻译。</source>
        <translation>کوئی منتخب متن نہیں پڑھا گیا۔ یہ ڈیسک ٹاپ خودکار کاپی کی اجازت نہیں دیتا: رسائی کی سہولت والی کسی ایپ میں متن منتخب کریں، یا اسے کاپی کر کے مرکزی ونڈو میں اس کا ترجمہ کریں۔</translation>
    </message>
    <message>
        <source>没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。</source>
        <translation>کوئی منتخب متن نہیں پڑھا گیا۔ ہو سکتا ہے ایپ اپنا انتخاب ظاہر نہ کرتی ہو یا خودکار کاپی کا جواب نہ دیتی ہو۔ متن دوبارہ منتخب کریں اور پھر کوشش کریں۔</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>فرانسیسی</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>پولش</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>فارسی</translation>
    </message>
    <message>
        <source>泰卢固语</source>
        <translation>تیلگو</translation>
    </message>
    <message>
        <source>泰米尔语</source>
        <translation>تمل</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>تھائی</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>روشن</translation>
    </message>
    <message>
        <source>润色目前支持中文和英文，请输入完整句子。</source>
        <translation>دوبارہ تحریر فی الحال صرف چینی اور انگریزی کو سپورٹ کرتی ہے۔ براہ کرم مکمل جملے درج کریں۔</translation>
    </message>
    <message>
        <source>润色结果</source>
        <translation>دوبارہ لکھا گیا متن</translation>
    </message>
    <message>
        <source>润色风格</source>
        <translation>دوبارہ تحریر کا انداز</translation>
    </message>
    <message>
        <source>润色（实验性）</source>
        <translation>دوبارہ تحریر (تجرباتی)</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>تاریک</translation>
    </message>
    <message>
        <source>混元 Hy-MT2 · 本机模型</source>
        <translation>Hunyuan Hy-MT2 · مقامی ماڈل</translation>
    </message>
    <message>
        <source>混元模型</source>
        <translation>Hunyuan ماڈل</translation>
    </message>
    <message>
        <source>混元模型已停止</source>
        <translation>Hunyuan ماڈل رک گیا</translation>
    </message>
    <message>
        <source>混元模型已启动</source>
        <translation>Hunyuan ماڈل شروع ہو گیا</translation>
    </message>
    <message>
        <source>混元模型未就绪</source>
        <translation>Hunyuan ماڈل تیار نہیں</translation>
    </message>
    <message>
        <source>混元模型未运行</source>
        <translation>Hunyuan ماڈل نہیں چل رہا</translation>
    </message>
    <message>
        <source>混元模型运行中</source>
        <translation>Hunyuan ماڈل چل رہا ہے</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>ورژن</translation>
    </message>
    <message>
        <source>版本与更新</source>
        <translation>ورژن اور اپ ڈیٹس</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>حالت</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>انٹرفیس کی زبان</translation>
    </message>
    <message>
        <source>登录时启动应用</source>
        <translation>لاگ ان پر لانچ کریں</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>ہدف زبان</translation>
    </message>
    <message>
        <source>目标语言已切换。</source>
        <translation>ہدف زبان تبدیل ہو گئی۔</translation>
    </message>
    <message>
        <source>离线桌面翻译。</source>
        <translation>آف لائن ڈیسک ٹاپ ترجمہ۔</translation>
    </message>
    <message>
        <source>立即安装</source>
        <translation>ابھی انسٹال کریں</translation>
    </message>
    <message>
        <source>等待系统批准，请在登录项中允许此应用。</source>
        <translation>سسٹم کی منظوری کا انتظار ہے۔ لاگ ان آئٹمز میں اس ایپ کو اجازت دیں۔</translation>
    </message>
    <message>
        <source>等待译文</source>
        <translation>ترجمے کا انتظار ہے</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>چینی (آسان)</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>چینی (روایتی)</translation>
    </message>
    <message>
        <source>结果可能改变了原意，已拦截。请重试。</source>
        <translation>ہو سکتا ہے نتیجے نے مفہوم بدل دیا ہو، اس لیے اسے روک دیا گیا۔ براہ کرم دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <source>缅甸语</source>
        <translation>برمی</translation>
    </message>
    <message>
        <source>编码失败：</source>
        <translation>انکوڈنگ ناکام ہو گئی: </translation>
    </message>
    <message>
        <source>编码失败：%@</source>
        <translation>انکوڈنگ ناکام ہو گئی: %@</translation>
    </message>
    <message>
        <source>缺少文字识别的语言数据。请安装 Debian 软件包 %@。</source>
        <translation>اس زبان کے لیے متن کی شناخت کا ڈیٹا موجود نہیں۔ Debian پیکیج %@ انسٹال کریں۔</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>ترجمہ کریں</translation>
    </message>
    <message>
        <source>翻译完成。</source>
        <translation>ترجمہ مکمل ہو گیا۔</translation>
    </message>
    <message>
        <source>翻译屏幕区域…</source>
        <translation>اسکرین کے کسی حصے کا ترجمہ کریں…</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>ترجمے کا انجن</translation>
    </message>
    <message>
        <source>翻译窗口保持置顶</source>
        <translation>ترجمے کی ونڈو کو سب سے اوپر رکھیں</translation>
    </message>
    <message>
        <source>翻译设置已更改，请按当前设置重新翻译。</source>
        <translation>ترجمے کی ترتیبات تبدیل ہو گئیں۔ موجودہ ترتیبات کے ساتھ دوبارہ ترجمہ کریں۔</translation>
    </message>
    <message>
        <source>翻译选中文字</source>
        <translation>منتخب متن کا ترجمہ کریں</translation>
    </message>
    <message>
        <source>翻译选区</source>
        <translation>انتخاب کا ترجمہ کریں</translation>
    </message>
    <message>
        <source>自动下载并安装更新</source>
        <translation>اپ ڈیٹس خودکار طور پر ڈاؤن لوڈ اور انسٹال کریں</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>اپ ڈیٹس خودکار طور پر چیک کریں</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>خودکار طور پر شناخت کریں</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>خودکار شناخت</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>انگریزی</translation>
    </message>
    <message>
        <source>苹果内置翻译</source>
        <translation>سسٹم کا آف لائن ترجمہ (Apertium)</translation>
    </message>
    <message>
        <source>苹果内置翻译 · 首次使用可能需要下载语言资源</source>
        <translation>سسٹم کا آف لائن ترجمہ (Apertium) · زبانوں کے جوڑے سسٹم پیکجز کے طور پر انسٹال ہوتے ہیں</translation>
    </message>
    <message>
        <source>苹果的语言选项来自本机系统；首次使用可能需要下载语言资源。混元的语言质量需按实际文本检查。</source>
        <translation>سسٹم انجن کی زبانیں اس کمپیوٹر پر انسٹال شدہ Apertium زبانوں کے جوڑے ہیں۔ Hunyuan کا معیار اپنے متون پر جانچیں۔</translation>
    </message>
    <message>
        <source>苹果翻译不支持此语言组合，或原文与目标语言相同。请调整语言设置。</source>
        <translation>سسٹم ترجمہ (Apertium) زبانوں کے اس جوڑے کو سپورٹ نہیں کرتا، یا ماخذ اور ہدف ایک ہی ہیں۔ زبان کی ترتیبات درست کریں۔</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>ڈچ</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>فلیپینو</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>پرتگالی</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>ہسپانوی</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>ترتیبات</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>ترتیبات…</translation>
    </message>
    <message>
        <source>识别已取消。</source>
        <translation>شناخت منسوخ ہو گئی۔</translation>
    </message>
    <message>
        <source>识别结果可能有误，请核对原文后点击翻译。</source>
        <translation>شناخت شدہ متن میں غلطیاں ہو سکتی ہیں۔ اسے جانچیں، پھر “ترجمہ کریں” پر کلک کریں۔</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>تشخیص</translation>
    </message>
    <message>
        <source>译为</source>
        <translation>ترجمے کی زبان</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>ترجمہ</translation>
    </message>
    <message>
        <source>译文将显示在这里</source>
        <translation>ترجمہ یہاں ظاہر ہوگا</translation>
    </message>
    <message>
        <source>请先下载 Hy-MT2 Q4 模型，再开始翻译。</source>
        <translation>پہلے Hy-MT2 Q4 ماڈل ڈاؤن لوڈ کریں، پھر ترجمہ شروع کریں۔</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>ایپ میں متن منتخب کریں، پھر پینل کی سسٹم ٹرے میں Tolvi آئیکن پر کلک کریں۔</translation>
    </message>
    <message>
        <source>请输入非空原文。</source>
        <translation>براہ کرم کچھ ماخذ متن درج کریں۔</translation>
    </message>
    <message>
        <source>请输入非空文本，并至少运行一次。</source>
        <translation>کچھ متن درج کریں اور کم از کم ایک بار چلائیں۔</translation>
    </message>
    <message>
        <source>读取已取消。</source>
        <translation>پڑھنا منسوخ ہو گیا۔</translation>
    </message>
    <message>
        <source>读取期间来源应用或剪贴板发生变化，已停止读取。请回到原应用重新选中文字。</source>
        <translation>پڑھنے کے دوران ماخذ ایپ یا کلپ بورڈ تبدیل ہو گیا، اس لیے پڑھنا روک دیا گیا۔ ایپ پر واپس جائیں اور متن دوبارہ منتخب کریں۔</translation>
    </message>
    <message>
        <source>读取选区后自动翻译</source>
        <translation>انتخاب پڑھنے کے بعد خودکار طور پر ترجمہ کریں</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>ویتنامی</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>سسٹم کے مطابق</translation>
    </message>
    <message>
        <source>跳过此版本</source>
        <translation>یہ ورژن چھوڑ دیں</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>سافٹ ویئر اپ ڈیٹ</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>رسائی</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>ان پٹ</translation>
    </message>
    <message>
        <source>运行失败：</source>
        <translation>چلانا ناکام ہو گیا: </translation>
    </message>
    <message>
        <source>运行失败：%@</source>
        <translation>چلانا ناکام ہو گیا: %@</translation>
    </message>
    <message>
        <source>退出 Tolvi</source>
        <translation>Tolvi بند کریں</translation>
    </message>
    <message>
        <source>选中的原文</source>
        <translation>منتخب متن</translation>
    </message>
    <message>
        <source>选区已读取，点击翻译开始。</source>
        <translation>انتخاب پڑھ لیا گیا۔ شروع کرنے کے لیے “ترجمہ کریں” پر کلک کریں۔</translation>
    </message>
    <message>
        <source>选区翻译</source>
        <translation>انتخاب کا ترجمہ</translation>
    </message>
    <message>
        <source>选区翻译快捷键</source>
        <translation>انتخاب کے ترجمے کا شارٹ کٹ</translation>
    </message>
    <message>
        <source>重新启动 Tolvi 后即可使用新版本。</source>
        <translation>نیا ورژن استعمال کرنے کے لیے Tolvi دوبارہ شروع کریں۔</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>دوبارہ چیک کریں</translation>
    </message>
    <message>
        <source>重新检测权限</source>
        <translation>اجازت دوبارہ چیک کریں</translation>
    </message>
    <message>
        <source>重新读取选区</source>
        <translation>انتخاب دوبارہ پڑھیں</translation>
    </message>
    <message>
        <source>重新选择屏幕区域</source>
        <translation>دوسرا حصہ منتخب کریں</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>عربی</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>رازداری کی پالیسی</translation>
    </message>
    <message>
        <source>需要辅助功能权限。请点“打开辅助功能设置”，在系统设置中启用 Tolvi，然后回原应用重新选中文字。</source>
        <translation>رسائی کی اجازت درکار ہے۔ “رسائی کی ترتیبات کھولیں” پر کلک کریں، Tolvi کے لیے معاون ٹیکنالوجیز آن کریں، پھر ایپ پر واپس جا کر متن دوبارہ منتخب کریں۔</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>کوریائی</translation>
    </message>
    <message>
        <source>首次使用需要下载。完成后可离线翻译，测试时模型运行内存约 2.5 GB，实际用量可能变化。</source>
        <translation>پہلی بار استعمال کے لیے ڈاؤن لوڈ ضروری ہے۔ اس کے بعد آپ آف لائن ترجمہ کر سکتے ہیں۔ جانچ کے دوران ماڈل نے تقریباً 2.5 جی بی میموری استعمال کی؛ اصل استعمال مختلف ہو سکتا ہے۔</translation>
    </message>
    <message>
        <source>马拉地语</source>
        <translation>مراٹھی</translation>
    </message>
    <message>
        <source>马来语</source>
        <translation>مالے</translation>
    </message>
    <message>
        <source>高棉语</source>
        <translation>خمیر</translation>
    </message>
    <message>
        <source>默认关闭。开启后，仅发送崩溃类型、App 与 macOS 版本、芯片架构及应用代码堆栈位置。</source>
        <translation>بطور ڈیفالٹ بند۔ آن ہونے پر صرف کریش کی قسم، ایپ اور Linux کے ورژن، پروسیسر کا آرکیٹیکچر اور ایپ کے کوڈ اسٹیک کے مقامات بھیجے جاتے ہیں۔</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>ڈیفالٹ انجن</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再按 %@。</source>
        <translation>ایپ میں متن منتخب کریں، پھر %@ دبائیں۔</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再从主窗口的“翻译”菜单选择“翻译选中文字”。</source>
        <translation>ایپ میں متن منتخب کریں، پھر مرکزی ونڈو کے ”ترجمہ کریں“ مینو سے ”منتخب متن کا ترجمہ کریں“ چنیں۔</translation>
    </message>
    <message>
        <source>另一个 Tolvi 正在下载这个模型。</source>
        <translation>Tolvi کی ایک اور نقل یہ ماڈل ڈاؤن لوڈ کر رہی ہے۔</translation>
    </message>
    <message>
        <source>下载中断：连接长时间没有收到数据。已下载的部分已保留，可继续下载。</source>
        <translation>ڈاؤن لوڈ رک گیا: کافی دیر تک کوئی ڈیٹا نہیں آیا۔ ڈاؤن لوڈ شدہ حصہ محفوظ ہے؛ آپ جاری رکھ سکتے ہیں۔</translation>
    </message>
    <message>
        <source>下载中断。已下载的部分已保留，可继续下载。</source>
        <translation>ڈاؤن لوڈ منقطع ہو گیا۔ ڈاؤن لوڈ شدہ حصہ محفوظ ہے؛ آپ جاری رکھ سکتے ہیں۔</translation>
    </message>
    <message>
        <source>下载已暂停，已下载的部分已保留，可继续下载。</source>
        <translation>ڈاؤن لوڈ روک دیا گیا۔ ڈاؤن لوڈ شدہ حصہ محفوظ ہے؛ آپ جاری رکھ سکتے ہیں۔</translation>
    </message>
    <message>
        <source>继续下载（已下载 %@）</source>
        <translation>ڈاؤن لوڈ جاری رکھیں (%@ ڈاؤن لوڈ ہو چکا)</translation>
    </message>
    <message>
        <source>删除已下载的部分</source>
        <translation>ڈاؤن لوڈ شدہ حصہ حذف کریں</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余不到 1 分钟</source>
        <translation>%@/سیکنڈ · 1 منٹ سے کم باقی</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余约 %lld 分钟</source>
        <translation>%@/سیکنڈ · تقریباً %lld منٹ باقی</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：请先下载或导入 Hy-MT2 Q4 模型。</source>
        <translation>دوبارہ تحریر کے لیے ایسا مقامی ماڈل درکار ہے جو یہاں چل سکے: پہلے Hy-MT2 Q4 ماڈل ڈاؤن لوڈ یا درآمد کریں۔</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：此安装未附带本地运行时，也没有找到系统的 llama-server（%@）。</source>
        <translation>دوبارہ تحریر کے لیے ایسا مقامی ماڈل درکار ہے جو یہاں چل سکے: اس تنصیب میں مقامی رن ٹائم شامل نہیں، اور سسٹم کا llama-server (%@) نہیں ملا۔</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。</source>
        <translation>ڈیسک ٹاپ (یا کوئی اور ایپ) پہلے سے Ctrl+Alt+T استعمال کر رہا ہے؛ بہت سے ڈیسک ٹاپ اس سے ٹرمینل کھولتے ہیں۔ اس کے بجائے Ctrl+Alt+اسپیس منتخب کریں۔</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。</source>
        <translation>ڈیسک ٹاپ (یا کوئی اور ایپ) پہلے سے Ctrl+Alt+اسپیس استعمال کر رہا ہے۔ اس کے بجائے Ctrl+Alt+T منتخب کریں۔</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。下载 Hy-MT2 Q4 模型后，可用本地模型翻译：</source>
        <translation>سسٹم کا آف لائن ترجمہ (Apertium) منتخب زبانوں کی معاونت نہیں کرتا۔ مقامی ماڈل سے ترجمے کے لیے Hy-MT2 Q4 ماڈل ڈاؤن لوڈ کریں:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。本地模型 Hy-MT2 Q4 可以翻译：</source>
        <translation>سسٹم کا آف لائن ترجمہ (Apertium) منتخب زبانوں کی معاونت نہیں کرتا۔ مقامی ماڈل Hy-MT2 Q4 ان کا ترجمہ کر سکتا ہے:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。请选择它支持的语言：</source>
        <translation>سسٹم کا آف لائن ترجمہ (Apertium) منتخب زبانوں کی معاونت نہیں کرتا۔ وہ زبانیں منتخب کریں جن کی یہ معاونت کرتا ہے:</translation>
    </message>
    <message>
        <source>改用本地模型翻译</source>
        <translation>مقامی ماڈل سے ترجمہ کریں</translation>
    </message>
</context>
</TS>
