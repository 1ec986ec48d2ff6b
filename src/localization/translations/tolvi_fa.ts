<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>Localizable</name>
    <message>
        <source> · 系统选区</source>
        <translation> · انتخاب سیستم</translation>
    </message>
    <message>
        <source> · 自动复制选区（已更新剪贴板）</source>
        <translation> · متن انتخاب‌شده خودکار رونوشت شد (تخته‌برگه به‌روز شد)</translation>
    </message>
    <message>
        <source>%.0f 毫秒</source>
        <translation>%.0f میلی‌ثانیه</translation>
    </message>
    <message>
        <source>%@ · 系统选区</source>
        <translation>%@ · انتخاب سیستم</translation>
    </message>
    <message>
        <source>%@ · 自动复制选区（已更新剪贴板）</source>
        <translation>%@ · متن انتخاب‌شده خودکار رونوشت شد (تخته‌برگه به‌روز شد)</translation>
    </message>
    <message>
        <source>%@（此安装未附带）</source>
        <translation>%@ (در این نصب گنجانده نشده است)</translation>
    </message>
    <message>
        <source>%ld 秒</source>
        <translation>%ld ثانیه</translation>
    </message>
    <message>
        <source>%lld pt</source>
        <translation>%lld پوینت</translation>
    </message>
    <message>
        <source>1. 打开系统设置的“辅助功能”页面。
2. 找到 Tolvi，打开右侧开关。
3. 若列表没有此应用，点击“＋”添加当前应用。</source>
        <translation>۱. صفحهٔ «دسترس‌پذیری» را در تنظیمات میزکار باز کنید.
۲. فناوری‌های کمکی را روشن کنید تا Tolvi بتواند متن انتخاب‌شده را بخواند.
۳. اگر Tolvi هنوز نمی‌تواند متن را بخواند، از حساب کاربری خارج شوید و دوباره وارد شوید.</translation>
    </message>
    <message>
        <source>Another Tolvi instance is using the local model. Quit it and retry.</source>
        <translation>نمونهٔ دیگری از Tolvi در حال استفاده از مدل محلی است. آن را ببندید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>Cannot check the local model port.</source>
        <translation>بررسی درگاه مدل محلی ممکن نیست.</translation>
    </message>
    <message>
        <source>Cannot generate local runtime credentials.</source>
        <translation>تولید اعتبارنامه‌های محیط اجرای محلی ممکن نیست.</translation>
    </message>
    <message>
        <source>Cannot open the local runtime lock.</source>
        <translation>باز کردن قفل محیط اجرای محلی ممکن نیست.</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>خودمانی</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>رسمی</translation>
    </message>
    <message>
        <source>JSON 已导出。</source>
        <translation>پروندهٔ JSON صادر شد.</translation>
    </message>
    <message>
        <source>Local Hy-MT2 is not ready. Open Settings and start the local model.</source>
        <translation>Hy-MT2 محلی آماده نیست. تنظیمات را باز کنید و مدل محلی را راه‌اندازی کنید.</translation>
    </message>
    <message>
        <source>Local model did not become ready within 120 seconds.</source>
        <translation>مدل محلی ظرف ۱۲۰ ثانیه آماده نشد.</translation>
    </message>
    <message>
        <source>Local model did not stop. Quit Tolvi and try again.</source>
        <translation>مدل محلی متوقف نشد. از Tolvi خارج شوید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>Local model exited during startup. See hymt-server.log in Tolvi's data folder.</source>
        <translation>مدل محلی هنگام راه‌اندازی بسته شد. پروندهٔ hymt-server.log را در پوشهٔ داده‌های Tolvi ببینید.</translation>
    </message>
    <message>
        <source>Packaged runtime signature verification failed. Please reinstall Tolvi.</source>
        <translation>راستی‌آزمایی امضای محیط اجرای بسته‌بندی‌شده ناموفق بود. لطفاً Tolvi را دوباره نصب کنید.</translation>
    </message>
    <message>
        <source>Packaged runtime verification failed. Please reinstall Tolvi.</source>
        <translation>راستی‌آزمایی محیط اجرای بسته‌بندی‌شده ناموفق بود. لطفاً Tolvi را دوباره نصب کنید.</translation>
    </message>
    <message>
        <source>Proofreading</source>
        <translation>ویراستاری</translation>
    </message>
    <message>
        <source>Selected model is missing or failed checksum verification</source>
        <translation>مدل انتخاب‌شده وجود ندارد یا راستی‌آزمایی مجموع مقابله‌ای آن ناموفق بود</translation>
    </message>
    <message>
        <source>The light model comes only with a packaged local runtime, which this installation does not have. Choose the Q4 model.</source>
        <translation>مدل سبک فقط همراه با محیط اجرای محلی بسته‌بندی‌شده عرضه می‌شود که این نصب آن را ندارد. مدل Q4 را انتخاب کنید.</translation>
    </message>
    <message>
        <source>The local model port is in use. Stop the other local model service and retry.</source>
        <translation>درگاه مدل محلی در حال استفاده است. سرویس مدل محلی دیگر را متوقف کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已下载并通过校验。</source>
        <translation>Tolvi %@ بارگیری و راستی‌آزمایی شد.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已可用，当前版本为 %@。</source>
        <translation>Tolvi %@ در دسترس است؛ نسخهٔ کنونی شما %@ است.</translation>
    </message>
    <message>
        <source>Tolvi %@ 是目前的最新版本。</source>
        <translation>Tolvi %@ تازه‌ترین نسخهٔ موجود است.</translation>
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
        <translation>Ctrl+Alt+فاصله</translation>
    </message>
    <message>
        <source>⌃⌥T</source>
        <translation>Ctrl+Alt+T</translation>
    </message>
    <message>
        <source>下载已取消，可重新下载。</source>
        <translation>بارگیری لغو شد. می‌توانید دوباره بارگیری کنید.</translation>
    </message>
    <message>
        <source>下载模型（1.13 GB）</source>
        <translation>بارگیری مدل (۱٫۱۳ گیگابایت)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>چینی</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>پوسته</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>اوکراینی</translation>
    </message>
    <message>
        <source>乌尔都语</source>
        <translation>اردو</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>جابه‌جایی زبان‌ها</translation>
    </message>
    <message>
        <source>以后</source>
        <translation>بعداً</translation>
    </message>
    <message>
        <source>以后提醒我</source>
        <translation>بعداً یادآوری شود</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>راهنما</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>روسی</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>توقف</translation>
    </message>
    <message>
        <source>关于 Tolvi</source>
        <translation>دربارهٔ Tolvi</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>خاموش</translation>
    </message>
    <message>
        <source>准备好后可断网验证。首次使用可能需要下载语言资源。</source>
        <translation>پس از آماده شدن، می‌توانید آن را بدون اتصال به اینترنت راستی‌آزمایی کنید. ممکن است در نخستین استفاده، بارگیری منابع زبانی لازم باشد.</translation>
    </message>
    <message>
        <source>刷新列表</source>
        <translation>تازه‌سازی فهرست</translation>
    </message>
    <message>
        <source>匿名崩溃报告（可选）</source>
        <translation>گزارش‌های خرابی ناشناس (اختیاری)</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>هندی</translation>
    </message>
    <message>
        <source>印尼语</source>
        <translation>اندونزیایی</translation>
    </message>
    <message>
        <source>原始权重（保留）</source>
        <translation>وزن‌های اصلی (نگه داشته شده)</translation>
    </message>
    <message>
        <source>原应用</source>
        <translation>برنامهٔ مبدأ</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>متن مبدأ</translation>
    </message>
    <message>
        <source>原文与译文字号</source>
        <translation>اندازهٔ متن</translation>
    </message>
    <message>
        <source>原文语言</source>
        <translation>زبان مبدأ</translation>
    </message>
    <message>
        <source>原文语言和目标语言相同，请选择不同的目标语言。</source>
        <translation>زبان مبدأ و زبان مقصد یکسان است. زبان مقصد دیگری انتخاب کنید.</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>نسخهٔ جدیدی از Tolvi در دسترس است</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>لغو بارگیری</translation>
    </message>
    <message>
        <source>古吉拉特语</source>
        <translation>گجراتی</translation>
    </message>
    <message>
        <source>可用，未使用</source>
        <translation>در دسترس، بدون استفاده</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>شروع</translation>
    </message>
    <message>
        <source>图片 · 识别语言：%@</source>
        <translation>تصویر · زبان شناسایی: %@</translation>
    </message>
    <message>
        <source>图片太大，无法识别。</source>
        <translation>تصویر برای شناسایی بیش از حد بزرگ است.</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>ترکی</translation>
    </message>
    <message>
        <source>在 Finder 中显示模型</source>
        <translation>نمایش مدل‌ها در مدیر پرونده</translation>
    </message>
    <message>
        <source>在原应用选中文字后按快捷键，即可打开翻译窗口。</source>
        <translation>متنی را در هر برنامه‌ای انتخاب کنید و میان‌بر را بزنید تا پنجرهٔ ترجمه باز شود.</translation>
    </message>
    <message>
        <source>在浏览器中查看发布说明</source>
        <translation>مشاهدهٔ یادداشت‌های انتشار در مرورگر</translation>
    </message>
    <message>
        <source>复制润色结果</source>
        <translation>رونوشت از متن بازنویسی‌شده</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>رونوشت از ترجمه</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>ظاهر</translation>
    </message>
    <message>
        <source>好</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>孟加拉语</source>
        <translation>بنگالی</translation>
    </message>
    <message>
        <source>安装更新</source>
        <translation>نصب به‌روزرسانی</translation>
    </message>
    <message>
        <source>完成 %ld 条测量。导出 JSON 可查看每条原文和译文。</source>
        <translation>%ld اندازه‌گیری انجام شد. برای دیدن هر متن مبدأ و ترجمهٔ آن، JSON را صادر کنید.</translation>
    </message>
    <message>
        <source>实验性润色：使用 Hy-MT2，请检查原意。</source>
        <translation>بازنویسی آزمایشی با Hy-MT2. بررسی کنید که معنا تغییر نکرده باشد.</translation>
    </message>
    <message>
        <source>密码输入框中的内容不读取。</source>
        <translation>متن درون کادرهای گذرواژه هرگز خوانده نمی‌شود.</translation>
    </message>
    <message>
        <source>导入模型…</source>
        <translation>وارد کردن مدل…</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>صادر کردن JSON</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>صادر کردن ناموفق بود: </translation>
    </message>
    <message>
        <source>导出失败：%@</source>
        <translation>صادر کردن ناموفق بود: %@</translation>
    </message>
    <message>
        <source>将 GGUF 模型拖到这里</source>
        <translation>مدل‌های GGUF را اینجا رها کنید</translation>
    </message>
    <message>
        <source>尚未授权</source>
        <translation>اعطا نشده</translation>
    </message>
    <message>
        <source>尚未检测</source>
        <translation>بررسی نشده</translation>
    </message>
    <message>
        <source>屏幕区域 · 识别语言：%@</source>
        <translation>ناحیهٔ صفحه · زبان شناسایی: %@</translation>
    </message>
    <message>
        <source>屏幕区域翻译快捷键</source>
        <translation>میان‌بر ترجمهٔ ناحیه‌ای از صفحه</translation>
    </message>
    <message>
        <source>已导入，尚未接入运行时</source>
        <translation>وارد شده، هنوز مورد استفادهٔ محیط اجرا نیست</translation>
    </message>
    <message>
        <source>已找到本地模型，启用时会校验。</source>
        <translation>مدل محلی پیدا شد. هنگام راه‌اندازی راستی‌آزمایی می‌شود.</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>اعطا شده</translation>
    </message>
    <message>
        <source>已是最新版本</source>
        <translation>نرم‌افزار شما به‌روز است</translation>
    </message>
    <message>
        <source>希伯来语</source>
        <translation>عبری</translation>
    </message>
    <message>
        <source>帮助与隐私</source>
        <translation>راهنما و حریم خصوصی</translation>
    </message>
    <message>
        <source>应用更新渠道尚未配置；当前使用本机编译版本。</source>
        <translation>هیچ کانال به‌روزرسانی‌ای پیکربندی نشده است؛ این نسخه به‌صورت محلی ساخته شده است.</translation>
    </message>
    <message>
        <source>开启前此提示会一直保留；授权后自动检测。</source>
        <translation>این اعلان تا اعطای دسترسی باقی می‌ماند؛ وضعیت به‌طور خودکار دوباره بررسی می‌شود.</translation>
    </message>
    <message>
        <source>开启辅助功能，才能翻译其他应用的选中文字</source>
        <translation>برای ترجمهٔ متن انتخاب‌شده در برنامه‌های دیگر، دسترس‌پذیری را روشن کنید</translation>
    </message>
    <message>
        <source>引擎返回了空译文，未生成成功报告。</source>
        <translation>موتور ترجمه‌ای خالی برگرداند. هیچ گزارش موفقیتی ایجاد نشد.</translation>
    </message>
    <message>
        <source>当前使用</source>
        <translation>در حال استفاده</translation>
    </message>
    <message>
        <source>当前语言不可用</source>
        <translation>زبان کنونی در دسترس نیست</translation>
    </message>
    <message>
        <source>待发送报告超过 7 天后，会在应用下次处理报告时丢弃；关闭后取消发送并删除待发送报告，已送达的报告无法撤回。网络服务会处理 IP 地址，但不会将其存入报告或访问日志。</source>
        <translation>گزارش‌های در انتظارِ قدیمی‌تر از ۷ روز، دفعهٔ بعد که برنامه گزارش‌ها را پردازش کند، دور ریخته می‌شوند. خاموش کردن این گزینه ارسال را لغو می‌کند و گزارش‌های در انتظار را حذف می‌کند؛ گزارش‌هایی که پیش‌تر تحویل داده شده‌اند پس گرفتنی نیستند. سرویس شبکه نشانی‌های IP را پردازش می‌کند، اما آن‌ها را در گزارش‌ها یا سیاهه‌های دسترسی ذخیره نمی‌کند.</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>آلمانی</translation>
    </message>
    <message>
        <source>快捷键可能被其他应用占用（%ld），请换一个。</source>
        <translation>ممکن است میان‌بر در اختیار برنامهٔ دیگری باشد (%ld). میان‌بر دیگری انتخاب کنید.</translation>
    </message>
    <message>
        <source>快捷键监听不可用。</source>
        <translation>میان‌بر در دسترس نیست.</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>ایتالیایی</translation>
    </message>
    <message>
        <source>打开辅助功能设置</source>
        <translation>باز کردن تنظیمات دسترس‌پذیری</translation>
    </message>
    <message>
        <source>报告发送已关闭，但无法删除本地待发送报告。请检查本机文件权限后重启应用重试。</source>
        <translation>ارسال گزارش‌ها خاموش است، اما گزارش‌های محلیِ در انتظار حذف نشدند. مجوزهای پرونده‌ها را بررسی کنید، سپس برنامه را دوباره راه‌اندازی کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>报告绝不包含原文、译文、选中的文字、剪贴板内容、电子邮件地址、设备标识符、用户名或文件路径。</source>
        <translation>گزارش‌ها هرگز شامل متن مبدأ، ترجمه‌ها، متن انتخاب‌شده، محتوای تخته‌برگه، نشانی‌های رایانامه، شناسه‌های دستگاه، نام‌های کاربری یا مسیرهای پرونده نیستند.</translation>
    </message>
    <message>
        <source>拖动鼠标框选要翻译的文字 · Enter 选择整个屏幕 · Esc 取消</source>
        <translation>روی متنی که باید ترجمه شود بکشید · Enter: کل صفحه · Esc: لغو</translation>
    </message>
    <message>
        <source>按快捷键后拖动鼠标框选屏幕上的文字，即可识别并翻译，适用于图片和无法选中的文字。</source>
        <translation>میان‌بر را بزنید، سپس روی متنی در صفحه بکشید تا شناسایی و ترجمه شود: برای تصویرها و متنی که نمی‌توان انتخابش کرد.</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>چکی</translation>
    </message>
    <message>
        <source>操作与启动</source>
        <translation>رفتار و راه‌اندازی</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>عملیات ناموفق بود</translation>
    </message>
    <message>
        <source>文字已识别，点击翻译开始。</source>
        <translation>متن شناسایی شد. برای شروع روی «ترجمه» کلیک کنید.</translation>
    </message>
    <message>
        <source>文字识别引擎无法加载语言数据。请重新安装 tesseract-ocr 的语言数据软件包。</source>
        <translation>موتور شناسایی متن نتوانست داده‌های زبان را بارگیری کند. بسته‌های دادهٔ زبان tesseract-ocr را دوباره نصب کنید.</translation>
    </message>
    <message>
        <source>文字识别超时。请选择较小的区域后再试。</source>
        <translation>شناسایی متن بیش از حد طول کشید. ناحیهٔ کوچک‌تری انتخاب کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>گرفتن تصویر از صفحه ممکن نشد.</translation>
    </message>
    <message>
        <source>无法更改登录启动：</source>
        <translation>تغییر «اجرا هنگام ورود» ممکن نیست: </translation>
    </message>
    <message>
        <source>无法更改登录启动：%@</source>
        <translation>تغییر «اجرا هنگام ورود» ممکن نیست: %@</translation>
    </message>
    <message>
        <source>无法保存设置：</source>
        <translation>ذخیرهٔ تنظیمات ممکن نیست: </translation>
    </message>
    <message>
        <source>无法保存设置：%@</source>
        <translation>ذخیرهٔ تنظیمات ممکن نیست: %@</translation>
    </message>
    <message>
        <source>无法监听快捷键（%ld）。</source>
        <translation>گوش دادن به میان‌بر ممکن نیست (%ld).</translation>
    </message>
    <message>
        <source>无法读取这张图片。</source>
        <translation>این تصویر خوانده نمی‌شود.</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>ژاپنی</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>نمایش پنجرهٔ اصلی</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>به‌روزرسانی ناموفق بود</translation>
    </message>
    <message>
        <source>更新已交给系统的软件安装程序。</source>
        <translation>به‌روزرسانی به نصب‌کنندهٔ نرم‌افزار میزکار سپرده شد.</translation>
    </message>
    <message>
        <source>更新已准备好安装</source>
        <translation>آمادهٔ نصب</translation>
    </message>
    <message>
        <source>更新已安装</source>
        <translation>به‌روزرسانی نصب شد</translation>
    </message>
    <message>
        <source>本地存在同名模型，请移走后重试下载。</source>
        <translation>مدلی با همین نام از قبل وجود دارد. آن را جابه‌جا کنید و دوباره بارگیری کنید.</translation>
    </message>
    <message>
        <source>本地模型</source>
        <translation>مدل‌های محلی</translation>
    </message>
    <message>
        <source>本机推理服务返回 HTTP %ld，未生成成功报告。</source>
        <translation>سرویس استنتاج محلی کد HTTP %ld را برگرداند. هیچ گزارش موفقیتی ایجاد نشد.</translation>
    </message>
    <message>
        <source>本机服务的模型与 所选 Hy-MT2 模型不符，已停止翻译。</source>
        <translation>سرویس محلی مدلی متفاوت با مدل Hy-MT2 انتخاب‌شده را اجرا می‌کند. ترجمه متوقف شد.</translation>
    </message>
    <message>
        <source>本机离线识别，图像不会离开这台电脑</source>
        <translation>شناسایی آفلاین؛ تصویر هرگز از این رایانه خارج نمی‌شود</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>مجوزها</translation>
    </message>
    <message>
        <source>查看模型文件</source>
        <translation>نمایش پرونده‌های مدل</translation>
    </message>
    <message>
        <source>校验失败：请将这个模型文件移出模型文件夹，刷新后重新下载。</source>
        <translation>راستی‌آزمایی ناموفق بود: این پروندهٔ مدل را از پوشهٔ مدل‌ها بیرون ببرید، فهرست را تازه کنید و دوباره بارگیری کنید.</translation>
    </message>
    <message>
        <source>桌面已绑定：%@</source>
        <translation>تعیین‌شده توسط میزکار: %@</translation>
    </message>
    <message>
        <source>桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。</source>
        <translation>میزکار گرفتن تصویر از صفحه را رد کرد. در تنظیمات حریم خصوصی میزکار به Tolvi اجازهٔ گرفتن تصویر از صفحه را بدهید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>桌面未绑定快捷键。请重新选择快捷键，或在桌面的键盘设置中设置。</source>
        <translation>میزکار میان‌بر را تعیین نکرد. میان‌بر را دوباره انتخاب کنید یا آن را در تنظیمات صفحه‌کلید میزکار تعیین کنید.</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>بررسی به‌روزرسانی‌ها…</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>بررسی</translation>
    </message>
    <message>
        <source>模型下载失败，请检查网络后重试。</source>
        <translation>بارگیری مدل ناموفق بود. اتصال شبکه را بررسی کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>模型已下载，可开始翻译。</source>
        <translation>مدل بارگیری شد. می‌توانید ترجمه را آغاز کنید.</translation>
    </message>
    <message>
        <source>模型文件大小不正确，请重新下载。</source>
        <translation>اندازهٔ پروندهٔ مدل نادرست است. آن را دوباره بارگیری کنید.</translation>
    </message>
    <message>
        <source>模型文件约 %@；运行内存另计。登录启动应用不会自动启动模型服务。</source>
        <translation>حجم پروندهٔ مدل حدود %@ است و حافظهٔ لازم برای اجرای آن جداگانه است. اجرای برنامه هنگام ورود، سرویس مدل را راه‌اندازی نمی‌کند.</translation>
    </message>
    <message>
        <source>模型更新需验证新权重和推理运行时的兼容性，当前固定使用已验证的 %@ 版本。</source>
        <translation>به‌روزرسانی مدل مستلزم راستی‌آزمایی وزن‌های جدید با محیط اجرای استنتاج است؛ فعلاً از نسخهٔ راستی‌آزمایی‌شدهٔ %@ استفاده می‌شود.</translation>
    </message>
    <message>
        <source>模型未正常结束输出，可能达到长度限制；未记录为成功翻译。</source>
        <translation>مدل خروجی خود را به‌طور عادی به پایان نرساند؛ شاید به محدودیت طول رسیده باشد. به‌عنوان ترجمهٔ موفق ثبت نشد.</translation>
    </message>
    <message>
        <source>模型校验失败，请重新下载。</source>
        <translation>راستی‌آزمایی مدل ناموفق بود. آن را دوباره بارگیری کنید.</translation>
    </message>
    <message>
        <source>模型返回了空译文，未记录为成功翻译。</source>
        <translation>مدل ترجمه‌ای خالی برگرداند. به‌عنوان ترجمهٔ موفق ثبت نشد.</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>در حال بارگیری به‌روزرسانی…</translation>
    </message>
    <message>
        <source>正在下载模型…</source>
        <translation>در حال بارگیری مدل…</translation>
    </message>
    <message>
        <source>正在从原应用获取文字</source>
        <translation>در حال دریافت متن از برنامهٔ مبدأ</translation>
    </message>
    <message>
        <source>正在准备翻译引擎</source>
        <translation>در حال آماده‌سازی موتور ترجمه</translation>
    </message>
    <message>
        <source>正在准备语言资源并运行…</source>
        <translation>در حال آماده‌سازی منابع زبانی و اجرا…</translation>
    </message>
    <message>
        <source>正在安装更新…</source>
        <translation>در حال نصب به‌روزرسانی…</translation>
    </message>
    <message>
        <source>正在校验更新…</source>
        <translation>در حال راستی‌آزمایی به‌روزرسانی…</translation>
    </message>
    <message>
        <source>正在校验模型…</source>
        <translation>در حال راستی‌آزمایی مدل…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>در حال بررسی به‌روزرسانی‌ها…</translation>
    </message>
    <message>
        <source>正在检查本机模型并翻译…</source>
        <translation>در حال بررسی مدل محلی و ترجمه…</translation>
    </message>
    <message>
        <source>正在润色原文</source>
        <translation>در حال بازنویسی متن مبدأ</translation>
    </message>
    <message>
        <source>正在生成译文</source>
        <translation>در حال تولید ترجمه</translation>
    </message>
    <message>
        <source>正在获取选中文字…</source>
        <translation>در حال دریافت متن انتخاب‌شده…</translation>
    </message>
    <message>
        <source>正在识别文字</source>
        <translation>در حال شناسایی متن</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>در حال شناسایی متن…</translation>
    </message>
    <message>
        <source>正在读取原应用的选中文字…</source>
        <translation>در حال خواندن متن انتخاب‌شده در برنامهٔ مبدأ…</translation>
    </message>
    <message>
        <source>正在读取选中文字…</source>
        <translation>در حال خواندن متن انتخاب‌شده…</translation>
    </message>
    <message>
        <source>正在读取选区</source>
        <translation>در حال خواندن انتخاب</translation>
    </message>
    <message>
        <source>此安装未附带 1.25-bit 轻量模型，只能使用 Q4 模型：下载或导入后，由系统的 llama-server（%@）运行。</source>
        <translation>این نصب مدل سبک ۱٫۲۵ بیتی را ندارد، پس فقط مدل Q4 قابل اجراست: پس از بارگیری یا وارد کردن آن، llama-server سیستم (%@) آن را اجرا می‌کند.</translation>
    </message>
    <message>
        <source>此应用尚未开放所选的 Hy-MT2 目标语言。</source>
        <translation>این برنامه هنوز زبان مقصد انتخاب‌شده در Hy-MT2 را ارائه نمی‌کند.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译屏幕区域”操作或命令 tolvi --translate-region 设置快捷键。</source>
        <translation>این میزکار میان‌برهای سراسری را در اختیار برنامه‌ها نمی‌گذارد. در تنظیمات صفحه‌کلید میزکار، برای کنش «ترجمهٔ ناحیه‌ای از صفحه» یا فرمان tolvi --translate-region یک میان‌بر تعیین کنید.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。</source>
        <translation>این میزکار میان‌برهای سراسری را در اختیار برنامه‌ها نمی‌گذارد. در تنظیمات صفحه‌کلید میزکار، برای کنش «ترجمهٔ متن انتخاب‌شده» یا فرمان tolvi --translate-selection یک میان‌بر تعیین کنید.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供屏幕截图，无法翻译屏幕区域。</source>
        <translation>این میزکار به برنامه‌ها اجازهٔ گرفتن تصویر از صفحه را نمی‌دهد، بنابراین نمی‌توان ناحیه‌ای از صفحه را ترجمه کرد.</translation>
    </message>
    <message>
        <source>没有可读取的来源应用。请回到原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>هیچ برنامهٔ مبدئی برای خواندن وجود ندارد. به برنامه برگردید، متن را انتخاب کنید، سپس روی نماد Tolvi در سینی سیستم پنل کلیک کنید.</translation>
    </message>
    <message>
        <source>没有识别出文字。</source>
        <translation>هیچ متنی شناسایی نشد.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。此桌面不允许自动复制：请在支持辅助功能的应用中选中文字，或复制文字后在主窗口中翻译。</source>
        <translation>هیچ متن انتخاب‌شده‌ای خوانده نشد. این میزکار اجازهٔ رونوشت‌برداری خودکار را نمی‌دهد: متن را در برنامه‌ای که از دسترس‌پذیری پشتیبانی می‌کند انتخاب کنید، یا از آن رونوشت بگیرید و در پنجرهٔ اصلی ترجمه‌اش کنید.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。</source>
        <translation>هیچ متن انتخاب‌شده‌ای خوانده نشد. ممکن است برنامه متن انتخاب‌شده‌اش را در دسترس نگذارد یا به رونوشت‌برداری خودکار پاسخ ندهد. متن را دوباره انتخاب کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>فرانسوی</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>لهستانی</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>فارسی</translation>
    </message>
    <message>
        <source>泰卢固语</source>
        <translation>تلوگویی</translation>
    </message>
    <message>
        <source>泰米尔语</source>
        <translation>تامیلی</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>تایلندی</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>روشن</translation>
    </message>
    <message>
        <source>润色目前支持中文和英文，请输入完整句子。</source>
        <translation>بازنویسی فعلاً فقط از چینی و انگلیسی پشتیبانی می‌کند. لطفاً جمله‌های کامل وارد کنید.</translation>
    </message>
    <message>
        <source>润色结果</source>
        <translation>متن بازنویسی‌شده</translation>
    </message>
    <message>
        <source>润色风格</source>
        <translation>سبک بازنویسی</translation>
    </message>
    <message>
        <source>润色（实验性）</source>
        <translation>بازنویسی (آزمایشی)</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>تیره</translation>
    </message>
    <message>
        <source>混元 Hy-MT2 · 本机模型</source>
        <translation>Hunyuan Hy-MT2 · مدل محلی</translation>
    </message>
    <message>
        <source>混元模型</source>
        <translation>مدل Hunyuan</translation>
    </message>
    <message>
        <source>混元模型已停止</source>
        <translation>مدل Hunyuan متوقف شد</translation>
    </message>
    <message>
        <source>混元模型已启动</source>
        <translation>مدل Hunyuan راه‌اندازی شد</translation>
    </message>
    <message>
        <source>混元模型未就绪</source>
        <translation>مدل Hunyuan آماده نیست</translation>
    </message>
    <message>
        <source>混元模型未运行</source>
        <translation>مدل Hunyuan در حال اجرا نیست</translation>
    </message>
    <message>
        <source>混元模型运行中</source>
        <translation>مدل Hunyuan در حال اجراست</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>نسخه</translation>
    </message>
    <message>
        <source>版本与更新</source>
        <translation>نسخه و به‌روزرسانی‌ها</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>زبان رابط کاربری</translation>
    </message>
    <message>
        <source>登录时启动应用</source>
        <translation>اجرا هنگام ورود</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>زبان مقصد</translation>
    </message>
    <message>
        <source>目标语言已切换。</source>
        <translation>زبان مقصد تغییر کرد.</translation>
    </message>
    <message>
        <source>离线桌面翻译。</source>
        <translation>ترجمهٔ آفلاین برای میزکار.</translation>
    </message>
    <message>
        <source>立即安装</source>
        <translation>نصب هم‌اکنون</translation>
    </message>
    <message>
        <source>等待系统批准，请在登录项中允许此应用。</source>
        <translation>در انتظار تأیید سیستم. در فهرست موارد ورود، به این برنامه اجازه دهید.</translation>
    </message>
    <message>
        <source>等待译文</source>
        <translation>در انتظار ترجمه</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>چینی (ساده‌شده)</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>چینی (سنتی)</translation>
    </message>
    <message>
        <source>结果可能改变了原意，已拦截。请重试。</source>
        <translation>ممکن است نتیجه معنا را تغییر داده باشد، به همین دلیل مسدود شد. لطفاً دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>缅甸语</source>
        <translation>برمه‌ای</translation>
    </message>
    <message>
        <source>编码失败：</source>
        <translation>کدگذاری ناموفق بود: </translation>
    </message>
    <message>
        <source>编码失败：%@</source>
        <translation>کدگذاری ناموفق بود: %@</translation>
    </message>
    <message>
        <source>缺少文字识别的语言数据。请安装 Debian 软件包 %@。</source>
        <translation>داده‌های شناسایی متن برای این زبان موجود نیست. بستهٔ Debian با نام %@ را نصب کنید.</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>ترجمه</translation>
    </message>
    <message>
        <source>翻译完成。</source>
        <translation>ترجمه کامل شد.</translation>
    </message>
    <message>
        <source>翻译屏幕区域…</source>
        <translation>ترجمهٔ ناحیه‌ای از صفحه…</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>موتور ترجمه</translation>
    </message>
    <message>
        <source>翻译窗口保持置顶</source>
        <translation>پنجرهٔ ترجمه همیشه رو باشد</translation>
    </message>
    <message>
        <source>翻译设置已更改，请按当前设置重新翻译。</source>
        <translation>تنظیمات ترجمه تغییر کرد. با تنظیمات کنونی دوباره ترجمه کنید.</translation>
    </message>
    <message>
        <source>翻译选中文字</source>
        <translation>ترجمهٔ متن انتخاب‌شده</translation>
    </message>
    <message>
        <source>翻译选区</source>
        <translation>ترجمهٔ انتخاب</translation>
    </message>
    <message>
        <source>自动下载并安装更新</source>
        <translation>بارگیری و نصب خودکار به‌روزرسانی‌ها</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>بررسی خودکار به‌روزرسانی‌ها</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>تشخیص خودکار</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>شناسایی خودکار</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>انگلیسی</translation>
    </message>
    <message>
        <source>苹果内置翻译</source>
        <translation>ترجمهٔ آفلاین سیستم (Apertium)</translation>
    </message>
    <message>
        <source>苹果内置翻译 · 首次使用可能需要下载语言资源</source>
        <translation>ترجمهٔ آفلاین سیستم (Apertium) · جفت‌زبان‌ها به‌صورت بسته‌های سیستم نصب می‌شوند</translation>
    </message>
    <message>
        <source>苹果的语言选项来自本机系统；首次使用可能需要下载语言资源。混元的语言质量需按实际文本检查。</source>
        <translation>زبان‌های موتور سیستم همان جفت‌زبان‌های Apertium نصب‌شده روی این رایانه است. کیفیت Hunyuan را با متن‌های خودتان بسنجید.</translation>
    </message>
    <message>
        <source>苹果翻译不支持此语言组合，或原文与目标语言相同。请调整语言设置。</source>
        <translation>ترجمهٔ سیستم (Apertium) از این جفت‌زبان پشتیبانی نمی‌کند، یا زبان مبدأ و مقصد یکسان است. تنظیمات زبان را اصلاح کنید.</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>هلندی</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>فیلیپینی</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>پرتغالی</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>اسپانیایی</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>تنظیمات</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>تنظیمات…</translation>
    </message>
    <message>
        <source>识别已取消。</source>
        <translation>شناسایی لغو شد.</translation>
    </message>
    <message>
        <source>识别结果可能有误，请核对原文后点击翻译。</source>
        <translation>متن شناسایی‌شده ممکن است خطا داشته باشد. آن را بررسی کنید و سپس روی «ترجمه» کلیک کنید.</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>عیب‌یابی</translation>
    </message>
    <message>
        <source>译为</source>
        <translation>ترجمه به</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>ترجمه</translation>
    </message>
    <message>
        <source>译文将显示在这里</source>
        <translation>ترجمه اینجا نمایش داده می‌شود</translation>
    </message>
    <message>
        <source>请先下载 Hy-MT2 Q4 模型，再开始翻译。</source>
        <translation>ابتدا مدل Hy-MT2 Q4 را بارگیری کنید، سپس ترجمه را آغاز کنید.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>متن را در برنامه انتخاب کنید، سپس روی نماد Tolvi در سینی سیستم پنل کلیک کنید.</translation>
    </message>
    <message>
        <source>请输入非空原文。</source>
        <translation>لطفاً متنی برای ترجمه وارد کنید.</translation>
    </message>
    <message>
        <source>请输入非空文本，并至少运行一次。</source>
        <translation>متنی وارد کنید و دست‌کم یک بار اجرا کنید.</translation>
    </message>
    <message>
        <source>读取已取消。</source>
        <translation>خواندن لغو شد.</translation>
    </message>
    <message>
        <source>读取期间来源应用或剪贴板发生变化，已停止读取。请回到原应用重新选中文字。</source>
        <translation>برنامهٔ مبدأ یا تخته‌برگه در حین خواندن تغییر کرد، بنابراین خواندن متوقف شد. به برنامه برگردید و متن را دوباره انتخاب کنید.</translation>
    </message>
    <message>
        <source>读取选区后自动翻译</source>
        <translation>ترجمهٔ خودکار پس از خواندن انتخاب</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>ویتنامی</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>مطابق سیستم</translation>
    </message>
    <message>
        <source>跳过此版本</source>
        <translation>رد کردن این نسخه</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>به‌روزرسانی نرم‌افزار</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>دسترس‌پذیری</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>ورودی</translation>
    </message>
    <message>
        <source>运行失败：</source>
        <translation>اجرا ناموفق بود: </translation>
    </message>
    <message>
        <source>运行失败：%@</source>
        <translation>اجرا ناموفق بود: %@</translation>
    </message>
    <message>
        <source>退出 Tolvi</source>
        <translation>خروج از Tolvi</translation>
    </message>
    <message>
        <source>选中的原文</source>
        <translation>متن انتخاب‌شده</translation>
    </message>
    <message>
        <source>选区已读取，点击翻译开始。</source>
        <translation>انتخاب خوانده شد. برای شروع روی «ترجمه» کلیک کنید.</translation>
    </message>
    <message>
        <source>选区翻译</source>
        <translation>ترجمهٔ انتخاب</translation>
    </message>
    <message>
        <source>选区翻译快捷键</source>
        <translation>میان‌بر ترجمهٔ انتخاب</translation>
    </message>
    <message>
        <source>重新启动 Tolvi 后即可使用新版本。</source>
        <translation>برای استفاده از نسخهٔ جدید، Tolvi را دوباره راه‌اندازی کنید.</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>بررسی دوباره</translation>
    </message>
    <message>
        <source>重新检测权限</source>
        <translation>بررسی دوبارهٔ مجوز</translation>
    </message>
    <message>
        <source>重新读取选区</source>
        <translation>خواندن دوبارهٔ انتخاب</translation>
    </message>
    <message>
        <source>重新选择屏幕区域</source>
        <translation>انتخاب ناحیهٔ دیگر</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>عربی</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>سیاست حفظ حریم خصوصی</translation>
    </message>
    <message>
        <source>需要辅助功能权限。请点“打开辅助功能设置”，在系统设置中启用 Tolvi，然后回原应用重新选中文字。</source>
        <translation>دسترسی «دسترس‌پذیری» لازم است. روی «باز کردن تنظیمات دسترس‌پذیری» کلیک کنید، فناوری‌های کمکی را برای Tolvi روشن کنید، سپس به برنامه برگردید و متن را دوباره انتخاب کنید.</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>کره‌ای</translation>
    </message>
    <message>
        <source>首次使用需要下载。完成后可离线翻译，测试时模型运行内存约 2.5 GB，实际用量可能变化。</source>
        <translation>نخستین استفاده به بارگیری نیاز دارد. پس از آن می‌توانید بدون اتصال به اینترنت ترجمه کنید. در آزمایش‌ها، مدل حدود ۲٫۵ گیگابایت حافظه مصرف کرد؛ مصرف واقعی ممکن است متفاوت باشد.</translation>
    </message>
    <message>
        <source>马拉地语</source>
        <translation>مراتی</translation>
    </message>
    <message>
        <source>马来语</source>
        <translation>مالایی</translation>
    </message>
    <message>
        <source>高棉语</source>
        <translation>خمری</translation>
    </message>
    <message>
        <source>默认关闭。开启后，仅发送崩溃类型、App 与 macOS 版本、芯片架构及应用代码堆栈位置。</source>
        <translation>به‌طور پیش‌فرض خاموش است. در صورت روشن بودن، فقط نوع خرابی، نسخه‌های برنامه و Linux، معماری پردازنده و مکان‌های پشتهٔ کد برنامه ارسال می‌شوند.</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>موتور پیش‌فرض</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再按 %@。</source>
        <translation>متن را در برنامه انتخاب کنید، سپس %@ را فشار دهید.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再从主窗口的“翻译”菜单选择“翻译选中文字”。</source>
        <translation>متن را در برنامه انتخاب کنید، سپس از منوی «ترجمه» در پنجرهٔ اصلی، «ترجمهٔ متن انتخاب‌شده» را برگزینید.</translation>
    </message>
    <message>
        <source>另一个 Tolvi 正在下载这个模型。</source>
        <translation>نمونهٔ دیگری از Tolvi در حال دانلود این مدل است.</translation>
    </message>
    <message>
        <source>下载中断：连接长时间没有收到数据。已下载的部分已保留，可继续下载。</source>
        <translation>دانلود متوقف شد: مدت زیادی داده‌ای از اتصال نرسید. بخش دانلودشده نگه داشته شد و می‌توانید ادامه دهید.</translation>
    </message>
    <message>
        <source>下载中断。已下载的部分已保留，可继续下载。</source>
        <translation>دانلود قطع شد. بخش دانلودشده نگه داشته شد و می‌توانید ادامه دهید.</translation>
    </message>
    <message>
        <source>下载已暂停，已下载的部分已保留，可继续下载。</source>
        <translation>دانلود متوقف شد. بخش دانلودشده نگه داشته شد و می‌توانید ادامه دهید.</translation>
    </message>
    <message>
        <source>继续下载（已下载 %@）</source>
        <translation>ادامهٔ دانلود (%@ دانلود شده)</translation>
    </message>
    <message>
        <source>删除已下载的部分</source>
        <translation>حذف بخش دانلودشده</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余不到 1 分钟</source>
        <translation>%@/ثانیه · کمتر از ۱ دقیقه مانده</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余约 %lld 分钟</source>
        <translation>%@/ثانیه · حدود %lld دقیقه مانده</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：请先下载或导入 Hy-MT2 Q4 模型。</source>
        <translation>بازنویسی به یک مدل محلی قابل اجرا نیاز دارد: ابتدا مدل Hy-MT2 Q4 را دانلود یا وارد کنید.</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：此安装未附带本地运行时，也没有找到系统的 llama-server（%@）。</source>
        <translation>بازنویسی به یک مدل محلی قابل اجرا نیاز دارد: این نصب محیط اجرای محلی ندارد و llama-server سیستم (%@) پیدا نشد.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。</source>
        <translation>میزکار (یا برنامهٔ دیگری) از قبل از Ctrl+Alt+T استفاده می‌کند؛ بسیاری از میزکارها با آن پایانه را باز می‌کنند. به‌جای آن Ctrl+Alt+فاصله را انتخاب کنید.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。</source>
        <translation>میزکار (یا برنامهٔ دیگری) از قبل از Ctrl+Alt+فاصله استفاده می‌کند. به‌جای آن Ctrl+Alt+T را انتخاب کنید.</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。下载 Hy-MT2 Q4 模型后，可用本地模型翻译：</source>
        <translation>ترجمهٔ آفلاین سیستم (Apertium) از زبان‌های انتخاب‌شده پشتیبانی نمی‌کند. مدل Hy-MT2 Q4 را دانلود کنید تا با مدل محلی ترجمه شوند:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。本地模型 Hy-MT2 Q4 可以翻译：</source>
        <translation>ترجمهٔ آفلاین سیستم (Apertium) از زبان‌های انتخاب‌شده پشتیبانی نمی‌کند. مدل محلی Hy-MT2 Q4 می‌تواند آن‌ها را ترجمه کند:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。请选择它支持的语言：</source>
        <translation>ترجمهٔ آفلاین سیستم (Apertium) از زبان‌های انتخاب‌شده پشتیبانی نمی‌کند. زبان‌هایی را انتخاب کنید که پشتیبانی می‌کند:</translation>
    </message>
    <message>
        <source>改用本地模型翻译</source>
        <translation>ترجمه با مدل محلی</translation>
    </message>
</context>
</TS>
