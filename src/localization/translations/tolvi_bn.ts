<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>Localizable</name>
    <message>
        <source> · 系统选区</source>
        <translation> · সিস্টেম নির্বাচন</translation>
    </message>
    <message>
        <source> · 自动复制选区（已更新剪贴板）</source>
        <translation> · নির্বাচন স্বয়ংক্রিয়ভাবে কপি করা হয়েছে (ক্লিপবোর্ড আপডেট হয়েছে)</translation>
    </message>
    <message>
        <source>%.0f 毫秒</source>
        <translation>%.0f মি.সে.</translation>
    </message>
    <message>
        <source>%@ · 系统选区</source>
        <translation>%@ · সিস্টেম নির্বাচন</translation>
    </message>
    <message>
        <source>%@ · 自动复制选区（已更新剪贴板）</source>
        <translation>%@ · নির্বাচন স্বয়ংক্রিয়ভাবে কপি করা হয়েছে (ক্লিপবোর্ড আপডেট হয়েছে)</translation>
    </message>
    <message>
        <source>%@（此安装未附带）</source>
        <translation>%@ (এই ইনস্টলেশনে অন্তর্ভুক্ত নয়)</translation>
    </message>
    <message>
        <source>%ld 秒</source>
        <translation>%ld সে.</translation>
    </message>
    <message>
        <source>%lld pt</source>
        <translation>%lld পয়েন্ট</translation>
    </message>
    <message>
        <source>1. 打开系统设置的“辅助功能”页面。
2. 找到 Tolvi，打开右侧开关。
3. 若列表没有此应用，点击“＋”添加当前应用。</source>
        <translation>1. আপনার ডেস্কটপ সেটিংসে অ্যাক্সেসিবিলিটি পৃষ্ঠাটি খুলুন।
2. সহায়ক প্রযুক্তি চালু করুন, যাতে Tolvi নির্বাচিত টেক্সট পড়তে পারে।
3. এরপরও Tolvi টেক্সট পড়তে না পারলে সাইন আউট করে আবার সাইন ইন করুন।</translation>
    </message>
    <message>
        <source>Another Tolvi instance is using the local model. Quit it and retry.</source>
        <translation>Tolvi-এর আরেকটি ইনস্ট্যান্স স্থানীয় মডেল ব্যবহার করছে। সেটি থেকে প্রস্থান করে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>Cannot check the local model port.</source>
        <translation>স্থানীয় মডেলের পোর্ট চেক করা যাচ্ছে না।</translation>
    </message>
    <message>
        <source>Cannot generate local runtime credentials.</source>
        <translation>স্থানীয় রানটাইমের ক্রেডেনশিয়াল তৈরি করা যাচ্ছে না।</translation>
    </message>
    <message>
        <source>Cannot open the local runtime lock.</source>
        <translation>স্থানীয় রানটাইমের লক খোলা যাচ্ছে না।</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>অনানুষ্ঠানিক</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>আনুষ্ঠানিক</translation>
    </message>
    <message>
        <source>JSON 已导出。</source>
        <translation>JSON এক্সপোর্ট করা হয়েছে।</translation>
    </message>
    <message>
        <source>Local Hy-MT2 is not ready. Open Settings and start the local model.</source>
        <translation>স্থানীয় Hy-MT2 প্রস্তুত নয়। সেটিংস খুলে স্থানীয় মডেল চালু করুন।</translation>
    </message>
    <message>
        <source>Local model did not become ready within 120 seconds.</source>
        <translation>স্থানীয় মডেল 120 সেকেন্ডের মধ্যে প্রস্তুত হয়নি।</translation>
    </message>
    <message>
        <source>Local model did not stop. Quit Tolvi and try again.</source>
        <translation>স্থানীয় মডেল বন্ধ হয়নি। Tolvi থেকে প্রস্থান করে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>Local model exited during startup. See hymt-server.log in Tolvi's data folder.</source>
        <translation>চালু হওয়ার সময় স্থানীয় মডেল বন্ধ হয়ে গেছে। Tolvi-এর ডেটা ফোল্ডারে hymt-server.log দেখুন।</translation>
    </message>
    <message>
        <source>Packaged runtime signature verification failed. Please reinstall Tolvi.</source>
        <translation>অন্তর্নির্মিত রানটাইমের স্বাক্ষর যাচাই ব্যর্থ হয়েছে। অনুগ্রহ করে Tolvi আবার ইনস্টল করুন।</translation>
    </message>
    <message>
        <source>Packaged runtime verification failed. Please reinstall Tolvi.</source>
        <translation>অন্তর্নির্মিত রানটাইম যাচাই ব্যর্থ হয়েছে। অনুগ্রহ করে Tolvi আবার ইনস্টল করুন।</translation>
    </message>
    <message>
        <source>Proofreading</source>
        <translation>প্রুফরিডিং</translation>
    </message>
    <message>
        <source>Selected model is missing or failed checksum verification</source>
        <translation>নির্বাচিত মডেলটি নেই বা চেকসাম যাচাইয়ে ব্যর্থ হয়েছে</translation>
    </message>
    <message>
        <source>The light model comes only with a packaged local runtime, which this installation does not have. Choose the Q4 model.</source>
        <translation>হালকা মডেলটি কেবল অন্তর্নির্মিত স্থানীয় রানটাইমের সাথে আসে, যা এই ইনস্টলেশনে নেই। Q4 মডেল বেছে নিন।</translation>
    </message>
    <message>
        <source>The local model port is in use. Stop the other local model service and retry.</source>
        <translation>স্থানীয় মডেলের পোর্ট ব্যবহৃত হচ্ছে। অন্য স্থানীয় মডেল পরিষেবাটি বন্ধ করে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>Tolvi %@ 已下载并通过校验。</source>
        <translation>Tolvi %@ ডাউনলোড ও যাচাই করা হয়েছে।</translation>
    </message>
    <message>
        <source>Tolvi %@ 已可用，当前版本为 %@。</source>
        <translation>Tolvi %@ উপলভ্য; আপনার কাছে আছে %@।</translation>
    </message>
    <message>
        <source>Tolvi %@ 是目前的最新版本。</source>
        <translation>Tolvi %@ হল উপলভ্য সর্বশেষ সংস্করণ।</translation>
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
        <translation>Ctrl+Alt+স্পেস</translation>
    </message>
    <message>
        <source>⌃⌥T</source>
        <translation>Ctrl+Alt+T</translation>
    </message>
    <message>
        <source>下载已取消，可重新下载。</source>
        <translation>ডাউনলোড বাতিল করা হয়েছে। আপনি আবার ডাউনলোড করতে পারেন।</translation>
    </message>
    <message>
        <source>下载模型（1.13 GB）</source>
        <translation>মডেল ডাউনলোড করুন (1.13 GB)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>চীনা</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>থিম</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>ইউক্রেনীয়</translation>
    </message>
    <message>
        <source>乌尔都语</source>
        <translation>উর্দু</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>ভাষা অদলবদল করুন</translation>
    </message>
    <message>
        <source>以后</source>
        <translation>পরে</translation>
    </message>
    <message>
        <source>以后提醒我</source>
        <translation>পরে মনে করিয়ে দিন</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>সাহায্য</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>রুশ</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>থামান</translation>
    </message>
    <message>
        <source>关于 Tolvi</source>
        <translation>Tolvi সম্পর্কে</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>বন্ধ</translation>
    </message>
    <message>
        <source>准备好后可断网验证。首次使用可能需要下载语言资源。</source>
        <translation>প্রস্তুত হলে আপনি অফলাইনে এটি যাচাই করতে পারবেন। প্রথমবার ব্যবহারের সময় ভাষার রিসোর্স ডাউনলোড করার প্রয়োজন হতে পারে।</translation>
    </message>
    <message>
        <source>刷新列表</source>
        <translation>তালিকা রিফ্রেশ করুন</translation>
    </message>
    <message>
        <source>匿名崩溃报告（可选）</source>
        <translation>বেনামী ক্র্যাশ রিপোর্ট (ঐচ্ছিক)</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>হিন্দি</translation>
    </message>
    <message>
        <source>印尼语</source>
        <translation>ইন্দোনেশীয়</translation>
    </message>
    <message>
        <source>原始权重（保留）</source>
        <translation>মূল ওয়েট (রেখে দেওয়া হয়েছে)</translation>
    </message>
    <message>
        <source>原应用</source>
        <translation>উৎস অ্যাপ</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>উৎস</translation>
    </message>
    <message>
        <source>原文与译文字号</source>
        <translation>টেক্সটের আকার</translation>
    </message>
    <message>
        <source>原文语言</source>
        <translation>উৎস ভাষা</translation>
    </message>
    <message>
        <source>原文语言和目标语言相同，请选择不同的目标语言。</source>
        <translation>উৎস ও লক্ষ্য ভাষা একই। অন্য একটি লক্ষ্য ভাষা বেছে নিন।</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Tolvi-এর নতুন সংস্করণ উপলভ্য</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>বাতিল করুন</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>ডাউনলোড বাতিল করুন</translation>
    </message>
    <message>
        <source>古吉拉特语</source>
        <translation>গুজরাটি</translation>
    </message>
    <message>
        <source>可用，未使用</source>
        <translation>উপলভ্য, ব্যবহৃত হচ্ছে না</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>শুরু করুন</translation>
    </message>
    <message>
        <source>图片 · 识别语言：%@</source>
        <translation>ছবি · শনাক্তকরণের ভাষা: %@</translation>
    </message>
    <message>
        <source>图片太大，无法识别。</source>
        <translation>ছবিটি শনাক্ত করার জন্য খুব বড়।</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>তুর্কী</translation>
    </message>
    <message>
        <source>在 Finder 中显示模型</source>
        <translation>ফাইল ম্যানেজারে মডেল দেখান</translation>
    </message>
    <message>
        <source>在原应用选中文字后按快捷键，即可打开翻译窗口。</source>
        <translation>যেকোনো অ্যাপে টেক্সট নির্বাচন করুন এবং অনুবাদ উইন্ডো খুলতে শর্টকাট টিপুন।</translation>
    </message>
    <message>
        <source>在浏览器中查看发布说明</source>
        <translation>ব্রাউজারে রিলিজ নোট দেখুন</translation>
    </message>
    <message>
        <source>复制润色结果</source>
        <translation>পুনর্লিখিত টেক্সট কপি করুন</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>অনুবাদ কপি করুন</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>চেহারা</translation>
    </message>
    <message>
        <source>好</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>孟加拉语</source>
        <translation>বাংলা</translation>
    </message>
    <message>
        <source>安装更新</source>
        <translation>আপডেট ইনস্টল করুন</translation>
    </message>
    <message>
        <source>完成 %ld 条测量。导出 JSON 可查看每条原文和译文。</source>
        <translation>%ld-টি পরিমাপ সম্পন্ন হয়েছে। প্রতিটি উৎস টেক্সট ও তার অনুবাদ দেখতে JSON এক্সপোর্ট করুন।</translation>
    </message>
    <message>
        <source>实验性润色：使用 Hy-MT2，请检查原意。</source>
        <translation>Hy-MT2 দিয়ে পরীক্ষামূলক পুনর্লিখন। অর্থ অপরিবর্তিত আছে কিনা যাচাই করুন।</translation>
    </message>
    <message>
        <source>密码输入框中的内容不读取。</source>
        <translation>পাসওয়ার্ড ফিল্ডের টেক্সট কখনও পড়া হয় না।</translation>
    </message>
    <message>
        <source>导入模型…</source>
        <translation>মডেল ইমপোর্ট করুন…</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>JSON এক্সপোর্ট করুন</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>এক্সপোর্ট ব্যর্থ হয়েছে: </translation>
    </message>
    <message>
        <source>导出失败：%@</source>
        <translation>এক্সপোর্ট ব্যর্থ হয়েছে: %@</translation>
    </message>
    <message>
        <source>将 GGUF 模型拖到这里</source>
        <translation>GGUF মডেল এখানে টেনে এনে ছাড়ুন</translation>
    </message>
    <message>
        <source>尚未授权</source>
        <translation>অনুমতি দেওয়া হয়নি</translation>
    </message>
    <message>
        <source>尚未检测</source>
        <translation>চেক করা হয়নি</translation>
    </message>
    <message>
        <source>屏幕区域 · 识别语言：%@</source>
        <translation>স্ক্রিনের অংশ · শনাক্তকরণের ভাষা: %@</translation>
    </message>
    <message>
        <source>屏幕区域翻译快捷键</source>
        <translation>স্ক্রিনের অংশ অনুবাদের শর্টকাট</translation>
    </message>
    <message>
        <source>已导入，尚未接入运行时</source>
        <translation>ইমপোর্ট করা হয়েছে, রানটাইম এখনও এটি ব্যবহার করছে না</translation>
    </message>
    <message>
        <source>已找到本地模型，启用时会校验。</source>
        <translation>স্থানীয় মডেল পাওয়া গেছে। চালু করার সময় এটি যাচাই করা হয়।</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>অনুমতি দেওয়া হয়েছে</translation>
    </message>
    <message>
        <source>已是最新版本</source>
        <translation>আপনি সর্বশেষ সংস্করণ ব্যবহার করছেন</translation>
    </message>
    <message>
        <source>希伯来语</source>
        <translation>হিব্রু</translation>
    </message>
    <message>
        <source>帮助与隐私</source>
        <translation>সাহায্য ও গোপনীয়তা</translation>
    </message>
    <message>
        <source>应用更新渠道尚未配置；当前使用本机编译版本。</source>
        <translation>কোনো আপডেট চ্যানেল কনফিগার করা নেই; এটি স্থানীয়ভাবে তৈরি একটি সংস্করণ।</translation>
    </message>
    <message>
        <source>开启前此提示会一直保留；授权后自动检测。</source>
        <translation>অ্যাক্সেসের অনুমতি না দেওয়া পর্যন্ত এই বিজ্ঞপ্তিটি থাকবে; এটি স্বয়ংক্রিয়ভাবে আবার চেক করা হয়।</translation>
    </message>
    <message>
        <source>开启辅助功能，才能翻译其他应用的选中文字</source>
        <translation>অন্যান্য অ্যাপে নির্বাচিত টেক্সট অনুবাদ করতে অ্যাক্সেসিবিলিটি চালু করুন</translation>
    </message>
    <message>
        <source>引擎返回了空译文，未生成成功报告。</source>
        <translation>ইঞ্জিন একটি খালি অনুবাদ ফেরত দিয়েছে। কোনো সফল রিপোর্ট তৈরি হয়নি।</translation>
    </message>
    <message>
        <source>当前使用</source>
        <translation>ব্যবহৃত হচ্ছে</translation>
    </message>
    <message>
        <source>当前语言不可用</source>
        <translation>বর্তমান ভাষা উপলভ্য নয়</translation>
    </message>
    <message>
        <source>待发送报告超过 7 天后，会在应用下次处理报告时丢弃；关闭后取消发送并删除待发送报告，已送达的报告无法撤回。网络服务会处理 IP 地址，但不会将其存入报告或访问日志。</source>
        <translation>7 দিনের চেয়ে পুরনো অপেক্ষমাণ রিপোর্টগুলো পরের বার অ্যাপ রিপোর্ট প্রসেস করার সময় বাতিল করা হয়। এটি বন্ধ করলে পাঠানো বাতিল হয় এবং অপেক্ষমাণ রিপোর্টগুলো মুছে ফেলা হয়; ইতিমধ্যে পৌঁছে যাওয়া রিপোর্ট ফিরিয়ে নেওয়া যায় না। নেটওয়ার্ক পরিষেবা IP ঠিকানা প্রসেস করে, কিন্তু সেগুলো রিপোর্ট বা অ্যাক্সেস লগে সংরক্ষণ করে না।</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>জার্মান</translation>
    </message>
    <message>
        <source>快捷键可能被其他应用占用（%ld），请换一个。</source>
        <translation>শর্টকাটটি হয়তো অন্য কোনো অ্যাপ ব্যবহার করছে (%ld)। অন্য একটি শর্টকাট বেছে নিন।</translation>
    </message>
    <message>
        <source>快捷键监听不可用。</source>
        <translation>শর্টকাটটি উপলভ্য নয়।</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>ইতালীয়</translation>
    </message>
    <message>
        <source>打开辅助功能设置</source>
        <translation>অ্যাক্সেসিবিলিটি সেটিংস খুলুন</translation>
    </message>
    <message>
        <source>报告发送已关闭，但无法删除本地待发送报告。请检查本机文件权限后重启应用重试。</source>
        <translation>রিপোর্ট পাঠানো বন্ধ আছে, কিন্তু অপেক্ষমাণ স্থানীয় রিপোর্টগুলো মুছে ফেলা যায়নি। ফাইলের অনুমতি চেক করুন, তারপর অ্যাপটি রিস্টার্ট করে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>报告绝不包含原文、译文、选中的文字、剪贴板内容、电子邮件地址、设备标识符、用户名或文件路径。</source>
        <translation>রিপোর্টে কখনোই উৎস টেক্সট, অনুবাদ, নির্বাচিত টেক্সট, ক্লিপবোর্ডের বিষয়বস্তু, ইমেল ঠিকানা, ডিভাইস শনাক্তকারী, ব্যবহারকারীর নাম বা ফাইল পাথ থাকে না।</translation>
    </message>
    <message>
        <source>拖动鼠标框选要翻译的文字 · Enter 选择整个屏幕 · Esc 取消</source>
        <translation>অনুবাদের জন্য টেক্সটের ওপর দিয়ে টানুন · Enter: পুরো স্ক্রিন · Esc: বাতিল</translation>
    </message>
    <message>
        <source>按快捷键后拖动鼠标框选屏幕上的文字，即可识别并翻译，适用于图片和无法选中的文字。</source>
        <translation>শর্টকাট চাপুন, তারপর স্ক্রিনের টেক্সটের ওপর দিয়ে মাউস টেনে নিন, যাতে তা শনাক্ত করে অনুবাদ করা যায়: ছবি এবং নির্বাচন করা যায় না এমন টেক্সটের জন্য।</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>চেক</translation>
    </message>
    <message>
        <source>操作与启动</source>
        <translation>আচরণ ও স্টার্টআপ</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>কাজটি ব্যর্থ হয়েছে</translation>
    </message>
    <message>
        <source>文字已识别，点击翻译开始。</source>
        <translation>টেক্সট শনাক্ত হয়েছে। শুরু করতে “অনুবাদ করুন”-এ ক্লিক করুন।</translation>
    </message>
    <message>
        <source>文字识别引擎无法加载语言数据。请重新安装 tesseract-ocr 的语言数据软件包。</source>
        <translation>টেক্সট শনাক্তকরণ ইঞ্জিন ভাষার ডেটা লোড করতে পারেনি। tesseract-ocr-এর ভাষা ডেটা প্যাকেজগুলো আবার ইনস্টল করুন।</translation>
    </message>
    <message>
        <source>文字识别超时。请选择较小的区域后再试。</source>
        <translation>টেক্সট শনাক্ত করতে খুব বেশি সময় লেগেছে। একটি ছোট অংশ বেছে নিয়ে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>স্ক্রিন ক্যাপচার করা যায়নি।</translation>
    </message>
    <message>
        <source>无法更改登录启动：</source>
        <translation>লগইনের সময় চালু হওয়ার সেটিং পরিবর্তন করা যায়নি: </translation>
    </message>
    <message>
        <source>无法更改登录启动：%@</source>
        <translation>লগইনের সময় চালু হওয়ার সেটিং পরিবর্তন করা যায়নি: %@</translation>
    </message>
    <message>
        <source>无法保存设置：</source>
        <translation>সেটিংস সংরক্ষণ করা যায়নি: </translation>
    </message>
    <message>
        <source>无法保存设置：%@</source>
        <translation>সেটিংস সংরক্ষণ করা যায়নি: %@</translation>
    </message>
    <message>
        <source>无法监听快捷键（%ld）。</source>
        <translation>শর্টকাট পর্যবেক্ষণ করা যাচ্ছে না (%ld)।</translation>
    </message>
    <message>
        <source>无法读取这张图片。</source>
        <translation>এই ছবিটি পড়া যাচ্ছে না।</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>জাপানি</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>প্রধান উইন্ডো দেখান</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>আপডেট ব্যর্থ হয়েছে</translation>
    </message>
    <message>
        <source>更新已交给系统的软件安装程序。</source>
        <translation>আপডেটটি ডেস্কটপের সফটওয়্যার ইনস্টলারের কাছে হস্তান্তর করা হয়েছে।</translation>
    </message>
    <message>
        <source>更新已准备好安装</source>
        <translation>ইনস্টলের জন্য প্রস্তুত</translation>
    </message>
    <message>
        <source>更新已安装</source>
        <translation>আপডেট ইনস্টল করা হয়েছে</translation>
    </message>
    <message>
        <source>本地存在同名模型，请移走后重试下载。</source>
        <translation>একই নামের একটি মডেল আগে থেকেই আছে। সেটি অন্যত্র সরিয়ে আবার ডাউনলোড করুন।</translation>
    </message>
    <message>
        <source>本地模型</source>
        <translation>স্থানীয় মডেল</translation>
    </message>
    <message>
        <source>本机推理服务返回 HTTP %ld，未生成成功报告。</source>
        <translation>স্থানীয় ইনফারেন্স পরিষেবা HTTP %ld ফেরত দিয়েছে। কোনো সফল রিপোর্ট তৈরি হয়নি।</translation>
    </message>
    <message>
        <source>本机服务的模型与 所选 Hy-MT2 模型不符，已停止翻译。</source>
        <translation>স্থানীয় পরিষেবাটি নির্বাচিত Hy-MT2 মডেলের বদলে অন্য একটি মডেল চালাচ্ছে। অনুবাদ বন্ধ করা হয়েছে।</translation>
    </message>
    <message>
        <source>本机离线识别，图像不会离开这台电脑</source>
        <translation>অফলাইনে শনাক্তকরণ; ছবিটি কখনো এই কম্পিউটারের বাইরে যায় না</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>অনুমতি</translation>
    </message>
    <message>
        <source>查看模型文件</source>
        <translation>মডেল ফাইল দেখান</translation>
    </message>
    <message>
        <source>校验失败：请将这个模型文件移出模型文件夹，刷新后重新下载。</source>
        <translation>যাচাই ব্যর্থ হয়েছে: এই মডেল ফাইলটি মডেল ফোল্ডার থেকে সরিয়ে দিন, রিফ্রেশ করুন এবং আবার ডাউনলোড করুন।</translation>
    </message>
    <message>
        <source>桌面已绑定：%@</source>
        <translation>ডেস্কটপ দ্বারা নির্ধারিত: %@</translation>
    </message>
    <message>
        <source>桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。</source>
        <translation>ডেস্কটপ স্ক্রিনশট প্রত্যাখ্যান করেছে। ডেস্কটপের গোপনীয়তা সেটিংসে Tolvi-কে স্ক্রিনশট নেওয়ার অনুমতি দিন, তারপর আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>桌面未绑定快捷键。请重新选择快捷键，或在桌面的键盘设置中设置。</source>
        <translation>ডেস্কটপ শর্টকাটটি নির্ধারণ করেনি। এটি আবার বেছে নিন, অথবা ডেস্কটপের কীবোর্ড সেটিংসে নির্ধারণ করুন।</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>আপডেট চেক করুন…</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>চেক করুন</translation>
    </message>
    <message>
        <source>模型下载失败，请检查网络后重试。</source>
        <translation>মডেল ডাউনলোড ব্যর্থ হয়েছে। আপনার নেটওয়ার্ক চেক করে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>模型已下载，可开始翻译。</source>
        <translation>মডেল ডাউনলোড হয়েছে। এবার আপনি অনুবাদ শুরু করতে পারেন।</translation>
    </message>
    <message>
        <source>模型文件大小不正确，请重新下载。</source>
        <translation>মডেল ফাইলের আকার ভুল। আবার ডাউনলোড করুন।</translation>
    </message>
    <message>
        <source>模型文件约 %@；运行内存另计。登录启动应用不会自动启动模型服务。</source>
        <translation>মডেল ফাইলটি প্রায় %@; এটি চালাতে এর অতিরিক্ত মেমরি লাগে। লগইনের সময় অ্যাপ চালু হলে মডেল পরিষেবা চালু হয় না।</translation>
    </message>
    <message>
        <source>模型更新需验证新权重和推理运行时的兼容性，当前固定使用已验证的 %@ 版本。</source>
        <translation>মডেল আপডেটের জন্য নতুন ওয়েট ইনফারেন্স রানটাইমের সাথে যাচাই করা প্রয়োজন; আপাতত যাচাই করা %@ সংস্করণটি ব্যবহার করা হচ্ছে।</translation>
    </message>
    <message>
        <source>模型未正常结束输出，可能达到长度限制；未记录为成功翻译。</source>
        <translation>মডেলটি স্বাভাবিকভাবে আউটপুট শেষ করেনি, সম্ভবত দৈর্ঘ্যের সীমায় পৌঁছেছে। এটি সফল অনুবাদ হিসেবে রেকর্ড করা হয়নি।</translation>
    </message>
    <message>
        <source>模型校验失败，请重新下载。</source>
        <translation>মডেল যাচাই ব্যর্থ হয়েছে। আবার ডাউনলোড করুন।</translation>
    </message>
    <message>
        <source>模型返回了空译文，未记录为成功翻译。</source>
        <translation>মডেলটি একটি খালি অনুবাদ ফেরত দিয়েছে। এটি সফল অনুবাদ হিসেবে রেকর্ড করা হয়নি।</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>আপডেট ডাউনলোড হচ্ছে…</translation>
    </message>
    <message>
        <source>正在下载模型…</source>
        <translation>মডেল ডাউনলোড হচ্ছে…</translation>
    </message>
    <message>
        <source>正在从原应用获取文字</source>
        <translation>উৎস অ্যাপ থেকে টেক্সট নেওয়া হচ্ছে</translation>
    </message>
    <message>
        <source>正在准备翻译引擎</source>
        <translation>অনুবাদ ইঞ্জিন প্রস্তুত করা হচ্ছে</translation>
    </message>
    <message>
        <source>正在准备语言资源并运行…</source>
        <translation>ভাষার রিসোর্স প্রস্তুত করে চালানো হচ্ছে…</translation>
    </message>
    <message>
        <source>正在安装更新…</source>
        <translation>আপডেট ইনস্টল হচ্ছে…</translation>
    </message>
    <message>
        <source>正在校验更新…</source>
        <translation>আপডেট যাচাই করা হচ্ছে…</translation>
    </message>
    <message>
        <source>正在校验模型…</source>
        <translation>মডেল যাচাই করা হচ্ছে…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>আপডেট চেক করা হচ্ছে…</translation>
    </message>
    <message>
        <source>正在检查本机模型并翻译…</source>
        <translation>স্থানীয় মডেল চেক করে অনুবাদ করা হচ্ছে…</translation>
    </message>
    <message>
        <source>正在润色原文</source>
        <translation>উৎস টেক্সট পুনর্লিখন করা হচ্ছে</translation>
    </message>
    <message>
        <source>正在生成译文</source>
        <translation>অনুবাদ তৈরি করা হচ্ছে</translation>
    </message>
    <message>
        <source>正在获取选中文字…</source>
        <translation>নির্বাচিত টেক্সট নেওয়া হচ্ছে…</translation>
    </message>
    <message>
        <source>正在识别文字</source>
        <translation>টেক্সট শনাক্ত করা হচ্ছে</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>টেক্সট শনাক্ত করা হচ্ছে…</translation>
    </message>
    <message>
        <source>正在读取原应用的选中文字…</source>
        <translation>উৎস অ্যাপের নির্বাচিত টেক্সট পড়া হচ্ছে…</translation>
    </message>
    <message>
        <source>正在读取选中文字…</source>
        <translation>নির্বাচিত টেক্সট পড়া হচ্ছে…</translation>
    </message>
    <message>
        <source>正在读取选区</source>
        <translation>নির্বাচন পড়া হচ্ছে</translation>
    </message>
    <message>
        <source>此安装未附带 1.25-bit 轻量模型，只能使用 Q4 模型：下载或导入后，由系统的 llama-server（%@）运行。</source>
        <translation>এই ইনস্টলেশনে হালকা 1.25-বিট মডেলটি নেই, তাই শুধু Q4 মডেল চলতে পারে: সেটি ডাউনলোড বা ইমপোর্ট করার পর সিস্টেমের llama-server (%@) সেটি চালায়।</translation>
    </message>
    <message>
        <source>此应用尚未开放所选的 Hy-MT2 目标语言。</source>
        <translation>এই অ্যাপ এখনও নির্বাচিত Hy-MT2 লক্ষ্য ভাষা সমর্থন করে না।</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译屏幕区域”操作或命令 tolvi --translate-region 设置快捷键。</source>
        <translation>এই ডেস্কটপ অ্যাপগুলোকে গ্লোবাল শর্টকাট দেয় না। ডেস্কটপের কীবোর্ড সেটিংসে “স্ক্রিনের একটি অংশ অনুবাদ করুন” অ্যাকশন বা tolvi --translate-region কমান্ডের জন্য একটি শর্টকাট নির্ধারণ করুন।</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。</source>
        <translation>এই ডেস্কটপ অ্যাপগুলোকে গ্লোবাল শর্টকাট দেয় না। ডেস্কটপের কীবোর্ড সেটিংসে “নির্বাচিত টেক্সট অনুবাদ করুন” অ্যাকশন বা tolvi --translate-selection কমান্ডের জন্য একটি শর্টকাট নির্ধারণ করুন।</translation>
    </message>
    <message>
        <source>此桌面不向应用提供屏幕截图，无法翻译屏幕区域。</source>
        <translation>এই ডেস্কটপ অ্যাপগুলোকে স্ক্রিনশট নিতে দেয় না, তাই স্ক্রিনের কোনো অংশ অনুবাদ করা যাবে না।</translation>
    </message>
    <message>
        <source>没有可读取的来源应用。请回到原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>পড়ার মতো কোনো উৎস অ্যাপ নেই। অ্যাপে ফিরে যান, টেক্সট নির্বাচন করুন, তারপর প্যানেলের ট্রেতে Tolvi আইকনে ক্লিক করুন।</translation>
    </message>
    <message>
        <source>没有识别出文字。</source>
        <translation>কোনো টেক্সট শনাক্ত হয়নি।</translation>
    </message>
    <message>
        <source>没有读取到选中文字。此桌面不允许自动复制：请在支持辅助功能的应用中选中文字，或复制文字后在主窗口中翻译。</source>
        <translation>কোনো নির্বাচিত টেক্সট পড়া যায়নি। এই ডেস্কটপ স্বয়ংক্রিয় কপির অনুমতি দেয় না: অ্যাক্সেসিবিলিটি সমর্থন করে এমন কোনো অ্যাপে টেক্সট নির্বাচন করুন, অথবা টেক্সট কপি করে প্রধান উইন্ডোতে অনুবাদ করুন।</translation>
    </message>
    <message>
        <source>没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。</source>
        <translation>কোনো নির্বাচিত টেক্সট পড়া যায়নি। অ্যাপটি হয়তো তার নির্বাচন প্রকাশ করে না বা স্বয়ংক্রিয় কপিতে সাড়া দেয় না। আবার টেক্সট নির্বাচন করে পুনরায় চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>ফরাসি</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>পোলিশ</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>ফার্সি</translation>
    </message>
    <message>
        <source>泰卢固语</source>
        <translation>তেলুগু</translation>
    </message>
    <message>
        <source>泰米尔语</source>
        <translation>তামিল</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>থাই</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>হালকা</translation>
    </message>
    <message>
        <source>润色目前支持中文和英文，请输入完整句子。</source>
        <translation>পুনর্লিখন আপাতত চীনা ও ইংরেজি সমর্থন করে। অনুগ্রহ করে সম্পূর্ণ বাক্য লিখুন।</translation>
    </message>
    <message>
        <source>润色结果</source>
        <translation>পুনর্লিখিত টেক্সট</translation>
    </message>
    <message>
        <source>润色风格</source>
        <translation>পুনর্লিখনের শৈলী</translation>
    </message>
    <message>
        <source>润色（实验性）</source>
        <translation>পুনর্লিখন (পরীক্ষামূলক)</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>গাঢ়</translation>
    </message>
    <message>
        <source>混元 Hy-MT2 · 本机模型</source>
        <translation>Hunyuan Hy-MT2 · স্থানীয় মডেল</translation>
    </message>
    <message>
        <source>混元模型</source>
        <translation>Hunyuan মডেল</translation>
    </message>
    <message>
        <source>混元模型已停止</source>
        <translation>Hunyuan মডেল বন্ধ হয়েছে</translation>
    </message>
    <message>
        <source>混元模型已启动</source>
        <translation>Hunyuan মডেল চালু হয়েছে</translation>
    </message>
    <message>
        <source>混元模型未就绪</source>
        <translation>Hunyuan মডেল প্রস্তুত নয়</translation>
    </message>
    <message>
        <source>混元模型未运行</source>
        <translation>Hunyuan মডেল চলছে না</translation>
    </message>
    <message>
        <source>混元模型运行中</source>
        <translation>Hunyuan মডেল চলছে</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>সংস্করণ</translation>
    </message>
    <message>
        <source>版本与更新</source>
        <translation>সংস্করণ ও আপডেট</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>স্থিতি</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>ইন্টারফেসের ভাষা</translation>
    </message>
    <message>
        <source>登录时启动应用</source>
        <translation>লগইনের সময় চালু করুন</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>লক্ষ্য ভাষা</translation>
    </message>
    <message>
        <source>目标语言已切换。</source>
        <translation>লক্ষ্য ভাষা পরিবর্তন করা হয়েছে।</translation>
    </message>
    <message>
        <source>离线桌面翻译。</source>
        <translation>অফলাইন ডেস্কটপ অনুবাদ।</translation>
    </message>
    <message>
        <source>立即安装</source>
        <translation>এখনই ইনস্টল করুন</translation>
    </message>
    <message>
        <source>等待系统批准，请在登录项中允许此应用。</source>
        <translation>সিস্টেমের অনুমোদনের অপেক্ষায়। লগইন আইটেমে এই অ্যাপটিকে অনুমতি দিন।</translation>
    </message>
    <message>
        <source>等待译文</source>
        <translation>অনুবাদের অপেক্ষায়</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>চীনা (সরলীকৃত)</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>চীনা (ঐতিহ্যবাহী)</translation>
    </message>
    <message>
        <source>结果可能改变了原意，已拦截。请重试。</source>
        <translation>ফলাফলটি হয়তো অর্থ বদলে দিয়েছে, তাই এটি আটকানো হয়েছে। অনুগ্রহ করে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>缅甸语</source>
        <translation>বর্মি</translation>
    </message>
    <message>
        <source>编码失败：</source>
        <translation>এনকোডিং ব্যর্থ হয়েছে: </translation>
    </message>
    <message>
        <source>编码失败：%@</source>
        <translation>এনকোডিং ব্যর্থ হয়েছে: %@</translation>
    </message>
    <message>
        <source>缺少文字识别的语言数据。请安装 Debian 软件包 %@。</source>
        <translation>এই ভাষার জন্য টেক্সট শনাক্তকরণের ডেটা নেই। Debian প্যাকেজ %@ ইনস্টল করুন।</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>অনুবাদ করুন</translation>
    </message>
    <message>
        <source>翻译完成。</source>
        <translation>অনুবাদ সম্পন্ন হয়েছে।</translation>
    </message>
    <message>
        <source>翻译屏幕区域…</source>
        <translation>স্ক্রিনের একটি অংশ অনুবাদ করুন…</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>অনুবাদ ইঞ্জিন</translation>
    </message>
    <message>
        <source>翻译窗口保持置顶</source>
        <translation>অনুবাদ উইন্ডো সবার উপরে রাখুন</translation>
    </message>
    <message>
        <source>翻译设置已更改，请按当前设置重新翻译。</source>
        <translation>অনুবাদের সেটিংস পরিবর্তিত হয়েছে। বর্তমান সেটিংস দিয়ে আবার অনুবাদ করুন।</translation>
    </message>
    <message>
        <source>翻译选中文字</source>
        <translation>নির্বাচিত টেক্সট অনুবাদ করুন</translation>
    </message>
    <message>
        <source>翻译选区</source>
        <translation>নির্বাচন অনুবাদ করুন</translation>
    </message>
    <message>
        <source>自动下载并安装更新</source>
        <translation>স্বয়ংক্রিয়ভাবে আপডেট ডাউনলোড ও ইনস্টল করুন</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>স্বয়ংক্রিয়ভাবে আপডেট চেক করুন</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>স্বয়ংক্রিয়ভাবে শনাক্ত করুন</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>স্বয়ংক্রিয় শনাক্তকরণ</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>ইংরেজি</translation>
    </message>
    <message>
        <source>苹果内置翻译</source>
        <translation>সিস্টেম অফলাইন অনুবাদ (Apertium)</translation>
    </message>
    <message>
        <source>苹果内置翻译 · 首次使用可能需要下载语言资源</source>
        <translation>সিস্টেম অফলাইন অনুবাদ (Apertium) · ভাষা-জোড়গুলো সিস্টেম প্যাকেজ হিসেবে ইনস্টল করা হয়</translation>
    </message>
    <message>
        <source>苹果的语言选项来自本机系统；首次使用可能需要下载语言资源。混元的语言质量需按实际文本检查。</source>
        <translation>সিস্টেম ইঞ্জিনের ভাষাগুলো হল এই কম্পিউটারে ইনস্টল করা Apertium ভাষা-জোড়। নিজের টেক্সটে Hunyuan-এর মান যাচাই করে দেখুন।</translation>
    </message>
    <message>
        <source>苹果翻译不支持此语言组合，或原文与目标语言相同。请调整语言设置。</source>
        <translation>সিস্টেম অনুবাদ (Apertium) এই ভাষা-জোড় সমর্থন করে না, অথবা উৎস ও লক্ষ্য ভাষা একই। ভাষার সেটিংস পরিবর্তন করুন।</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>ওলন্দাজ</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>ফিলিপিনো</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>পর্তুগিজ</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>স্প্যানিশ</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>সেটিংস</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>সেটিংস…</translation>
    </message>
    <message>
        <source>识别已取消。</source>
        <translation>শনাক্তকরণ বাতিল করা হয়েছে।</translation>
    </message>
    <message>
        <source>识别结果可能有误，请核对原文后点击翻译。</source>
        <translation>শনাক্ত করা টেক্সটে ভুল থাকতে পারে। সেটি যাচাই করুন, তারপর “অনুবাদ করুন”-এ ক্লিক করুন।</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>ডায়াগনস্টিকস</translation>
    </message>
    <message>
        <source>译为</source>
        <translation>অনুবাদের ভাষা</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>অনুবাদ</translation>
    </message>
    <message>
        <source>译文将显示在这里</source>
        <translation>অনুবাদ এখানে দেখানো হবে</translation>
    </message>
    <message>
        <source>请先下载 Hy-MT2 Q4 模型，再开始翻译。</source>
        <translation>প্রথমে Hy-MT2 Q4 মডেল ডাউনলোড করুন, তারপর অনুবাদ শুরু করুন।</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>অ্যাপে টেক্সট নির্বাচন করুন, তারপর প্যানেলের ট্রেতে Tolvi আইকনে ক্লিক করুন।</translation>
    </message>
    <message>
        <source>请输入非空原文。</source>
        <translation>অনুগ্রহ করে কিছু উৎস টেক্সট লিখুন।</translation>
    </message>
    <message>
        <source>请输入非空文本，并至少运行一次。</source>
        <translation>কিছু টেক্সট লিখুন এবং অন্তত একবার চালান।</translation>
    </message>
    <message>
        <source>读取已取消。</source>
        <translation>পড়া বাতিল করা হয়েছে।</translation>
    </message>
    <message>
        <source>读取期间来源应用或剪贴板发生变化，已停止读取。请回到原应用重新选中文字。</source>
        <translation>পড়ার সময় উৎস অ্যাপ বা ক্লিপবোর্ড পরিবর্তিত হয়েছে, তাই পড়া বন্ধ করা হয়েছে। অ্যাপে ফিরে গিয়ে আবার টেক্সট নির্বাচন করুন।</translation>
    </message>
    <message>
        <source>读取选区后自动翻译</source>
        <translation>নির্বাচন পড়ার পর স্বয়ংক্রিয়ভাবে অনুবাদ করুন</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>ভিয়েতনামী</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>সিস্টেম</translation>
    </message>
    <message>
        <source>跳过此版本</source>
        <translation>এই সংস্করণটি এড়িয়ে যান</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>সফটওয়্যার আপডেট</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>অ্যাক্সেসিবিলিটি</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>ইনপুট</translation>
    </message>
    <message>
        <source>运行失败：</source>
        <translation>চালানো ব্যর্থ হয়েছে: </translation>
    </message>
    <message>
        <source>运行失败：%@</source>
        <translation>চালানো ব্যর্থ হয়েছে: %@</translation>
    </message>
    <message>
        <source>退出 Tolvi</source>
        <translation>Tolvi থেকে প্রস্থান করুন</translation>
    </message>
    <message>
        <source>选中的原文</source>
        <translation>নির্বাচিত টেক্সট</translation>
    </message>
    <message>
        <source>选区已读取，点击翻译开始。</source>
        <translation>নির্বাচন পড়া হয়েছে। শুরু করতে “অনুবাদ করুন”-এ ক্লিক করুন।</translation>
    </message>
    <message>
        <source>选区翻译</source>
        <translation>নির্বাচন অনুবাদ</translation>
    </message>
    <message>
        <source>选区翻译快捷键</source>
        <translation>নির্বাচন অনুবাদের শর্টকাট</translation>
    </message>
    <message>
        <source>重新启动 Tolvi 后即可使用新版本。</source>
        <translation>নতুন সংস্করণ ব্যবহার করতে Tolvi রিস্টার্ট করুন।</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>আবার চেক করুন</translation>
    </message>
    <message>
        <source>重新检测权限</source>
        <translation>আবার অনুমতি চেক করুন</translation>
    </message>
    <message>
        <source>重新读取选区</source>
        <translation>আবার নির্বাচন পড়ুন</translation>
    </message>
    <message>
        <source>重新选择屏幕区域</source>
        <translation>অন্য অংশ বেছে নিন</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>আরবি</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>গোপনীয়তা নীতি</translation>
    </message>
    <message>
        <source>需要辅助功能权限。请点“打开辅助功能设置”，在系统设置中启用 Tolvi，然后回原应用重新选中文字。</source>
        <translation>অ্যাক্সেসিবিলিটির অনুমতি প্রয়োজন। “অ্যাক্সেসিবিলিটি সেটিংস খুলুন”-এ ক্লিক করুন, Tolvi-এর জন্য সহায়ক প্রযুক্তি চালু করুন, তারপর অ্যাপে ফিরে গিয়ে আবার টেক্সট নির্বাচন করুন।</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>কোরীয়</translation>
    </message>
    <message>
        <source>首次使用需要下载。完成后可离线翻译，测试时模型运行内存约 2.5 GB，实际用量可能变化。</source>
        <translation>প্রথমবার ব্যবহারের জন্য একটি ডাউনলোড প্রয়োজন। এরপর আপনি অফলাইনে অনুবাদ করতে পারবেন। পরীক্ষায় মডেলটি প্রায় 2.5 GB মেমরি ব্যবহার করেছে; প্রকৃত ব্যবহার ভিন্ন হতে পারে।</translation>
    </message>
    <message>
        <source>马拉地语</source>
        <translation>মারাঠি</translation>
    </message>
    <message>
        <source>马来语</source>
        <translation>মালয়</translation>
    </message>
    <message>
        <source>高棉语</source>
        <translation>খমের</translation>
    </message>
    <message>
        <source>默认关闭。开启后，仅发送崩溃类型、App 与 macOS 版本、芯片架构及应用代码堆栈位置。</source>
        <translation>ডিফল্টভাবে বন্ধ। চালু থাকলে শুধু ক্র্যাশের ধরন, অ্যাপ ও Linux-এর সংস্করণ, CPU আর্কিটেকচার এবং অ্যাপের কোড স্ট্যাকের অবস্থান পাঠানো হয়।</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>ডিফল্ট ইঞ্জিন</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再按 %@。</source>
        <translation>অ্যাপে টেক্সট নির্বাচন করুন, তারপর %@ চাপুন।</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再从主窗口的“翻译”菜单选择“翻译选中文字”。</source>
        <translation>অ্যাপে টেক্সট নির্বাচন করুন, তারপর প্রধান উইন্ডোর “অনুবাদ করুন” মেনু থেকে “নির্বাচিত টেক্সট অনুবাদ করুন” বেছে নিন।</translation>
    </message>
    <message>
        <source>另一个 Tolvi 正在下载这个模型。</source>
        <translation>Tolvi-এর আরেকটি চলমান প্রোগ্রাম এই মডেলটি ডাউনলোড করছে।</translation>
    </message>
    <message>
        <source>下载中断：连接长时间没有收到数据。已下载的部分已保留，可继续下载。</source>
        <translation>ডাউনলোড থেমে গেছে: অনেকক্ষণ সংযোগে কোনো ডেটা আসেনি। ডাউনলোড হওয়া অংশ রাখা হয়েছে, আবার চালিয়ে যেতে পারেন।</translation>
    </message>
    <message>
        <source>下载中断。已下载的部分已保留，可继续下载。</source>
        <translation>ডাউনলোড বিঘ্নিত হয়েছে। ডাউনলোড হওয়া অংশ রাখা হয়েছে, আবার চালিয়ে যেতে পারেন।</translation>
    </message>
    <message>
        <source>下载已暂停，已下载的部分已保留，可继续下载。</source>
        <translation>ডাউনলোড থামানো হয়েছে। ডাউনলোড হওয়া অংশ রাখা হয়েছে, আবার চালিয়ে যেতে পারেন।</translation>
    </message>
    <message>
        <source>继续下载（已下载 %@）</source>
        <translation>ডাউনলোড চালিয়ে যান (%@ ডাউনলোড হয়েছে)</translation>
    </message>
    <message>
        <source>删除已下载的部分</source>
        <translation>ডাউনলোড হওয়া অংশ মুছুন</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余不到 1 分钟</source>
        <translation>%@/সে · ১ মিনিটেরও কম বাকি</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余约 %lld 分钟</source>
        <translation>%@/সে · প্রায় %lld মিনিট বাকি</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：请先下载或导入 Hy-MT2 Q4 模型。</source>
        <translation>পুনর্লিখনের জন্য চালানো যায় এমন একটি স্থানীয় মডেল দরকার: আগে Hy-MT2 Q4 মডেলটি ডাউনলোড বা ইমপোর্ট করুন।</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：此安装未附带本地运行时，也没有找到系统的 llama-server（%@）。</source>
        <translation>পুনর্লিখনের জন্য চালানো যায় এমন একটি স্থানীয় মডেল দরকার: এই ইনস্টলেশনে কোনো স্থানীয় রানটাইম নেই, এবং সিস্টেমের llama-server (%@) পাওয়া যায়নি।</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。</source>
        <translation>ডেস্কটপ (বা অন্য কোনো অ্যাপ) ইতিমধ্যে Ctrl+Alt+T ব্যবহার করছে; অনেক ডেস্কটপ এটি দিয়ে টার্মিনাল খোলে। এর বদলে Ctrl+Alt+স্পেস বেছে নিন।</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。</source>
        <translation>ডেস্কটপ (বা অন্য কোনো অ্যাপ) ইতিমধ্যে Ctrl+Alt+স্পেস ব্যবহার করছে। এর বদলে Ctrl+Alt+T বেছে নিন।</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。下载 Hy-MT2 Q4 模型后，可用本地模型翻译：</source>
        <translation>সিস্টেম অফলাইন অনুবাদ (Apertium) নির্বাচিত ভাষাগুলি সমর্থন করে না। স্থানীয় মডেলে অনুবাদ করতে Hy-MT2 Q4 মডেলটি ডাউনলোড করুন:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。本地模型 Hy-MT2 Q4 可以翻译：</source>
        <translation>সিস্টেম অফলাইন অনুবাদ (Apertium) নির্বাচিত ভাষাগুলি সমর্থন করে না। স্থানীয় মডেল Hy-MT2 Q4 এগুলি অনুবাদ করতে পারে:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。请选择它支持的语言：</source>
        <translation>সিস্টেম অফলাইন অনুবাদ (Apertium) নির্বাচিত ভাষাগুলি সমর্থন করে না। এটি যে ভাষাগুলি সমর্থন করে তা বেছে নিন:</translation>
    </message>
    <message>
        <source>改用本地模型翻译</source>
        <translation>স্থানীয় মডেলে অনুবাদ করুন</translation>
    </message>
</context>
</TS>
