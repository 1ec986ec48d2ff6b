<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="my">
<context>
    <name>Localizable</name>
    <message>
        <source> · 系统选区</source>
        <translation> · စနစ်ရွေးချယ်မှု</translation>
    </message>
    <message>
        <source> · 自动复制选区（已更新剪贴板）</source>
        <translation> · ရွေးထားသည်ကို အလိုအလျောက် ကူးယူခဲ့သည် (ကလစ်ဘုတ် အပ်ဒိတ်ဖြစ်သွားသည်)</translation>
    </message>
    <message>
        <source>%.0f 毫秒</source>
        <translation>%.0f မီလီစက္ကန့်</translation>
    </message>
    <message>
        <source>%@ · 系统选区</source>
        <translation>%@ · စနစ်ရွေးချယ်မှု</translation>
    </message>
    <message>
        <source>%@ · 自动复制选区（已更新剪贴板）</source>
        <translation>%@ · ရွေးထားသည်ကို အလိုအလျောက် ကူးယူခဲ့သည် (ကလစ်ဘုတ် အပ်ဒိတ်ဖြစ်သွားသည်)</translation>
    </message>
    <message>
        <source>%@（此安装未附带）</source>
        <translation>%@ (ဤထည့်သွင်းမှုတွင် မပါဝင်ပါ)</translation>
    </message>
    <message>
        <source>%ld 秒</source>
        <translation>%ld စက္ကန့်</translation>
    </message>
    <message>
        <source>%lld pt</source>
        <translation>%lld ပွိုင့်</translation>
    </message>
    <message>
        <source>1. 打开系统设置的“辅助功能”页面。
2. 找到 Tolvi，打开右侧开关。
3. 若列表没有此应用，点击“＋”添加当前应用。</source>
        <translation>၁။ ဒက်စ်တော့ ဆက်တင်များရှိ အများသုံးစွဲနိုင်မှု စာမျက်နှာကို ဖွင့်ပါ။
၂။ Tolvi က ရွေးထားသော စာသားကို ဖတ်နိုင်ရန် အကူအညီပေး နည်းပညာများကို ဖွင့်ပါ။
၃။ Tolvi က စာသားကို မဖတ်နိုင်သေးပါက အကောင့်မှ ထွက်ပြီး ပြန်ဝင်ပါ။</translation>
    </message>
    <message>
        <source>Another Tolvi instance is using the local model. Quit it and retry.</source>
        <translation>အခြား Tolvi တစ်ခုက စက်တွင်း မော်ဒယ်ကို အသုံးပြုနေသည်။ ၎င်းကို ပိတ်ပြီး ထပ်ကြိုးစားပါ။</translation>
    </message>
    <message>
        <source>Cannot check the local model port.</source>
        <translation>စက်တွင်း မော်ဒယ် ပို့တ်ကို စစ်ဆေး၍ မရပါ။</translation>
    </message>
    <message>
        <source>Cannot generate local runtime credentials.</source>
        <translation>စက်တွင်း လည်ပတ်စနစ်အတွက် အထောက်အထားများ ဖန်တီး၍ မရပါ။</translation>
    </message>
    <message>
        <source>Cannot open the local runtime lock.</source>
        <translation>စက်တွင်း လည်ပတ်စနစ်၏ လော့ခ်ကို ဖွင့်၍ မရပါ။</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>ပေါ့ပေါ့ပါးပါး</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>တရားဝင်</translation>
    </message>
    <message>
        <source>JSON 已导出。</source>
        <translation>JSON ထုတ်ယူပြီးပါပြီ။</translation>
    </message>
    <message>
        <source>Local Hy-MT2 is not ready. Open Settings and start the local model.</source>
        <translation>စက်တွင်း Hy-MT2 အဆင်သင့် မဖြစ်သေးပါ။ ဆက်တင်များကို ဖွင့်ပြီး စက်တွင်း မော်ဒယ်ကို စတင်ပါ။</translation>
    </message>
    <message>
        <source>Local model did not become ready within 120 seconds.</source>
        <translation>စက်တွင်း မော်ဒယ်သည် ၁၂၀ စက္ကန့်အတွင်း အဆင်သင့် မဖြစ်ခဲ့ပါ။</translation>
    </message>
    <message>
        <source>Local model did not stop. Quit Tolvi and try again.</source>
        <translation>စက်တွင်း မော်ဒယ် မရပ်ခဲ့ပါ။ Tolvi ကို ပိတ်ပြီး ထပ်ကြိုးစားပါ။</translation>
    </message>
    <message>
        <source>Local model exited during startup. See hymt-server.log in Tolvi's data folder.</source>
        <translation>စက်တွင်း မော်ဒယ်သည် စတင်စဉ် ထွက်သွားခဲ့သည်။ Tolvi ၏ ဒေတာဖိုင်တွဲရှိ hymt-server.log ကို ကြည့်ပါ။</translation>
    </message>
    <message>
        <source>Packaged runtime signature verification failed. Please reinstall Tolvi.</source>
        <translation>ပက်ကေ့ဂျ်ပါ လည်ပတ်စနစ်၏ လက်မှတ် စိစစ်မှု မအောင်မြင်ပါ။ Tolvi ကို ပြန်လည် ထည့်သွင်းပါ။</translation>
    </message>
    <message>
        <source>Packaged runtime verification failed. Please reinstall Tolvi.</source>
        <translation>ပက်ကေ့ဂျ်ပါ လည်ပတ်စနစ် စိစစ်မှု မအောင်မြင်ပါ။ Tolvi ကို ပြန်လည် ထည့်သွင်းပါ။</translation>
    </message>
    <message>
        <source>Proofreading</source>
        <translation>စာမူ ပြင်ဆင်ခြင်း</translation>
    </message>
    <message>
        <source>Selected model is missing or failed checksum verification</source>
        <translation>ရွေးထားသော မော်ဒယ် မရှိပါ သို့မဟုတ် ချက်ဆမ် စိစစ်မှု မအောင်မြင်ပါ</translation>
    </message>
    <message>
        <source>The light model comes only with a packaged local runtime, which this installation does not have. Choose the Q4 model.</source>
        <translation>ပေါ့ပါးသော မော်ဒယ်ကို ပက်ကေ့ဂျ်ပါ စက်တွင်း လည်ပတ်စနစ်နှင့်သာ ပေးထားပြီး ဤထည့်သွင်းမှုတွင် ၎င်း မပါဝင်ပါ။ Q4 မော်ဒယ်ကို ရွေးပါ။</translation>
    </message>
    <message>
        <source>The local model port is in use. Stop the other local model service and retry.</source>
        <translation>စက်တွင်း မော်ဒယ် ပို့တ်ကို အသုံးပြုနေသည်။ အခြား စက်တွင်း မော်ဒယ် ဝန်ဆောင်မှုကို ရပ်ပြီး ထပ်ကြိုးစားပါ။</translation>
    </message>
    <message>
        <source>Tolvi %@ 已下载并通过校验。</source>
        <translation>Tolvi %@ ကို ဒေါင်းလုဒ်လုပ်ပြီး စိစစ်ပြီးပါပြီ။</translation>
    </message>
    <message>
        <source>Tolvi %@ 已可用，当前版本为 %@。</source>
        <translation>Tolvi %@ ထွက်ရှိပါပြီ။ သင့်ဗားရှင်းမှာ %@ ဖြစ်သည်။</translation>
    </message>
    <message>
        <source>Tolvi %@ 是目前的最新版本。</source>
        <translation>Tolvi %@ သည် နောက်ဆုံးထွက် ဗားရှင်း ဖြစ်သည်။</translation>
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
        <translation>Ctrl+Alt+Space</translation>
    </message>
    <message>
        <source>⌃⌥T</source>
        <translation>Ctrl+Alt+T</translation>
    </message>
    <message>
        <source>下载已取消，可重新下载。</source>
        <translation>ဒေါင်းလုဒ်ကို ပယ်ဖျက်လိုက်သည်။ ထပ်မံ ဒေါင်းလုဒ်လုပ်နိုင်ပါသည်။</translation>
    </message>
    <message>
        <source>下载模型（1.13 GB）</source>
        <translation>မော်ဒယ် ဒေါင်းလုဒ်လုပ်ရန် (၁.၁၃ GB)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>တရုတ်</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>အပြင်အဆင်</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>ယူကရိန်း</translation>
    </message>
    <message>
        <source>乌尔都语</source>
        <translation>အူရဒူ</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>ဘာသာစကား အပြန်အလှန် လဲရန်</translation>
    </message>
    <message>
        <source>以后</source>
        <translation>နောက်မှ</translation>
    </message>
    <message>
        <source>以后提醒我</source>
        <translation>နောက်မှ သတိပေးပါ</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>အကူအညီ</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>ရုရှား</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>ရပ်ရန်</translation>
    </message>
    <message>
        <source>关于 Tolvi</source>
        <translation>Tolvi အကြောင်း</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>ပိတ်</translation>
    </message>
    <message>
        <source>准备好后可断网验证。首次使用可能需要下载语言资源。</source>
        <translation>အဆင်သင့်ဖြစ်လျှင် အော့ဖ်လိုင်းဖြင့် စမ်းသပ်စစ်ဆေးနိုင်သည်။ ပထမအကြိမ် အသုံးပြုရာတွင် ဘာသာစကား အရင်းအမြစ်များကို ဒေါင်းလုဒ်လုပ်ရန် လိုအပ်နိုင်သည်။</translation>
    </message>
    <message>
        <source>刷新列表</source>
        <translation>စာရင်းကို ပြန်လည်ဆန်းသစ်ရန်</translation>
    </message>
    <message>
        <source>匿名崩溃报告（可选）</source>
        <translation>အမည်မဖော်သော ပျက်ကျမှု အစီရင်ခံစာများ (ရွေးချယ်နိုင်)</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>ဟိန္ဒီ</translation>
    </message>
    <message>
        <source>印尼语</source>
        <translation>အင်ဒိုနီးရှား</translation>
    </message>
    <message>
        <source>原始权重（保留）</source>
        <translation>မူရင်း အလေးချိန်များ (ထိန်းသိမ်းထားသည်)</translation>
    </message>
    <message>
        <source>原应用</source>
        <translation>မူရင်းအက်ပ်</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>မူရင်းစာ</translation>
    </message>
    <message>
        <source>原文与译文字号</source>
        <translation>စာလုံးအရွယ်အစား</translation>
    </message>
    <message>
        <source>原文语言</source>
        <translation>မူရင်းဘာသာစကား</translation>
    </message>
    <message>
        <source>原文语言和目标语言相同，请选择不同的目标语言。</source>
        <translation>မူရင်းနှင့် ပစ်မှတ် ဘာသာစကားများ တူနေသည်။ အခြား ပစ်မှတ်ဘာသာစကားကို ရွေးပါ။</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Tolvi ဗားရှင်းအသစ် ထွက်ရှိပါပြီ</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>မလုပ်တော့</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>ဒေါင်းလုဒ်ကို ပယ်ဖျက်ရန်</translation>
    </message>
    <message>
        <source>古吉拉特语</source>
        <translation>ဂူဂျာရသီ</translation>
    </message>
    <message>
        <source>可用，未使用</source>
        <translation>ရနိုင်သည်၊ အသုံးမပြုပါ</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>စတင်ရန်</translation>
    </message>
    <message>
        <source>图片 · 识别语言：%@</source>
        <translation>ပုံ · မှတ်သားသည့် ဘာသာစကား: %@</translation>
    </message>
    <message>
        <source>图片太大，无法识别。</source>
        <translation>ပုံသည် မှတ်သားရန် အလွန်ကြီးသည်။</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>တူရကီ</translation>
    </message>
    <message>
        <source>在 Finder 中显示模型</source>
        <translation>ဖိုင်မန်နေဂျာတွင် မော်ဒယ်များကို ပြရန်</translation>
    </message>
    <message>
        <source>在原应用选中文字后按快捷键，即可打开翻译窗口。</source>
        <translation>မည်သည့်အက်ပ်တွင်မဆို စာသားကို ရွေးပြီး ဖြတ်လမ်းခလုတ်ကို နှိပ်ကာ ဘာသာပြန်ဝင်းဒိုးကို ဖွင့်ပါ။</translation>
    </message>
    <message>
        <source>在浏览器中查看发布说明</source>
        <translation>ထုတ်ဝေမှု မှတ်စုများကို ဘရောက်ဇာတွင် ကြည့်ရန်</translation>
    </message>
    <message>
        <source>复制润色结果</source>
        <translation>ပြန်ရေးထားသော စာသားကို ကူးယူရန်</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>ဘာသာပြန်ချက်ကို ကူးယူရန်</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>အသွင်အပြင်</translation>
    </message>
    <message>
        <source>好</source>
        <translation>အိုကေ</translation>
    </message>
    <message>
        <source>孟加拉语</source>
        <translation>ဘင်္ဂါလီ</translation>
    </message>
    <message>
        <source>安装更新</source>
        <translation>အပ်ဒိတ် ထည့်သွင်းရန်</translation>
    </message>
    <message>
        <source>完成 %ld 条测量。导出 JSON 可查看每条原文和译文。</source>
        <translation>တိုင်းတာမှု %ld ကြိမ် ပြီးပါပြီ။ မူရင်းစာသားနှင့် ဘာသာပြန်ချက် တစ်ခုချင်းစီကို ကြည့်ရန် JSON ထုတ်ယူပါ။</translation>
    </message>
    <message>
        <source>实验性润色：使用 Hy-MT2，请检查原意。</source>
        <translation>Hy-MT2 ဖြင့် စမ်းသပ်ဆဲ ပြန်ရေးခြင်း။ အဓိပ္ပာယ် မပြောင်းလဲကြောင်း စစ်ဆေးပါ။</translation>
    </message>
    <message>
        <source>密码输入框中的内容不读取。</source>
        <translation>စကားဝှက် အကွက်များထဲရှိ စာသားကို မည်သည့်အခါမျှ မဖတ်ပါ။</translation>
    </message>
    <message>
        <source>导入模型…</source>
        <translation>မော်ဒယ် တင်သွင်းရန်…</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>JSON ထုတ်ယူရန်</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>ထုတ်ယူမှု မအောင်မြင်ပါ: </translation>
    </message>
    <message>
        <source>导出失败：%@</source>
        <translation>ထုတ်ယူမှု မအောင်မြင်ပါ: %@</translation>
    </message>
    <message>
        <source>将 GGUF 模型拖到这里</source>
        <translation>GGUF မော်ဒယ်များကို ဤနေရာသို့ ဆွဲချပါ</translation>
    </message>
    <message>
        <source>尚未授权</source>
        <translation>ခွင့်မပြုရသေးပါ</translation>
    </message>
    <message>
        <source>尚未检测</source>
        <translation>မစစ်ဆေးရသေးပါ</translation>
    </message>
    <message>
        <source>屏幕区域 · 识别语言：%@</source>
        <translation>မျက်နှာပြင်အပိုင်း · မှတ်သားသည့် ဘာသာစကား: %@</translation>
    </message>
    <message>
        <source>屏幕区域翻译快捷键</source>
        <translation>မျက်နှာပြင်အပိုင်း ဘာသာပြန် ဖြတ်လမ်းခလုတ်</translation>
    </message>
    <message>
        <source>已导入，尚未接入运行时</source>
        <translation>တင်သွင်းပြီး၊ လည်ပတ်စနစ်က အသုံးမပြုသေးပါ</translation>
    </message>
    <message>
        <source>已找到本地模型，启用时会校验。</source>
        <translation>စက်တွင်း မော်ဒယ် တွေ့ရှိသည်။ စတင်သည့်အခါ စိစစ်ပါမည်။</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>ခွင့်ပြုထားသည်</translation>
    </message>
    <message>
        <source>已是最新版本</source>
        <translation>နောက်ဆုံးဗားရှင်းကို သုံးနေပါပြီ</translation>
    </message>
    <message>
        <source>希伯来语</source>
        <translation>ဟီဘရူး</translation>
    </message>
    <message>
        <source>帮助与隐私</source>
        <translation>အကူအညီနှင့် ကိုယ်ရေးလုံခြုံမှု</translation>
    </message>
    <message>
        <source>应用更新渠道尚未配置；当前使用本机编译版本。</source>
        <translation>အပ်ဒိတ်ချန်နယ် သတ်မှတ်မထားပါ။ ဤဗားရှင်းမှာ စက်တွင်း တည်ဆောက်ထားသော ဗားရှင်း ဖြစ်သည်။</translation>
    </message>
    <message>
        <source>开启前此提示会一直保留；授权后自动检测。</source>
        <translation>ခွင့်ပြုချက် မရမချင်း ဤသတိပေးချက် ဆက်ရှိနေမည်ဖြစ်ပြီး အလိုအလျောက် ပြန်စစ်ဆေးပါမည်။</translation>
    </message>
    <message>
        <source>开启辅助功能，才能翻译其他应用的选中文字</source>
        <translation>အခြားအက်ပ်များတွင် ရွေးထားသော စာသားကို ဘာသာပြန်ရန် အများသုံးစွဲနိုင်မှုကို ဖွင့်ပါ</translation>
    </message>
    <message>
        <source>引擎返回了空译文，未生成成功报告。</source>
        <translation>အင်ဂျင်က ဘာသာပြန်ချက် အလွတ်ကို ပြန်ပေးသည်။ အောင်မြင်သော အစီရင်ခံစာ မထွက်ပါ။</translation>
    </message>
    <message>
        <source>当前使用</source>
        <translation>အသုံးပြုနေသည်</translation>
    </message>
    <message>
        <source>当前语言不可用</source>
        <translation>လက်ရှိ ဘာသာစကား မရနိုင်ပါ</translation>
    </message>
    <message>
        <source>待发送报告超过 7 天后，会在应用下次处理报告时丢弃；关闭后取消发送并删除待发送报告，已送达的报告无法撤回。网络服务会处理 IP 地址，但不会将其存入报告或访问日志。</source>
        <translation>၇ ရက်ထက် ကြာသော ဆိုင်းငံ့ထားသည့် အစီရင်ခံစာများကို အက်ပ်က နောက်တစ်ကြိမ် အစီရင်ခံစာများ လုပ်ဆောင်သည့်အခါ ဖယ်ရှားပါမည်။ ဤဆက်တင်ကို ပိတ်ပါက ပေးပို့ခြင်းကို ရပ်ဆိုင်းပြီး ဆိုင်းငံ့ထားသော အစီရင်ခံစာများကို ဖျက်ပါမည်။ ပေးပို့ပြီးသော အစီရင်ခံစာများကို ပြန်ရုပ်သိမ်း၍ မရပါ။ ကွန်ရက်ဝန်ဆောင်မှုသည် IP လိပ်စာများကို လုပ်ဆောင်သော်လည်း ၎င်းတို့ကို အစီရင်ခံစာများ သို့မဟုတ် ဝင်ရောက်မှု မှတ်တမ်းများတွင် မသိမ်းဆည်းပါ။</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>ဂျာမန်</translation>
    </message>
    <message>
        <source>快捷键可能被其他应用占用（%ld），请换一个。</source>
        <translation>ဖြတ်လမ်းခလုတ်ကို အခြားအက်ပ်က အသုံးပြုထားနိုင်သည် (%ld)။ အခြားတစ်ခုကို ရွေးပါ။</translation>
    </message>
    <message>
        <source>快捷键监听不可用。</source>
        <translation>ဖြတ်လမ်းခလုတ်ကို အသုံးမပြုနိုင်ပါ။</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>အီတလီ</translation>
    </message>
    <message>
        <source>打开辅助功能设置</source>
        <translation>အများသုံးစွဲနိုင်မှု ဆက်တင်များကို ဖွင့်ရန်</translation>
    </message>
    <message>
        <source>报告发送已关闭，但无法删除本地待发送报告。请检查本机文件权限后重启应用重试。</source>
        <translation>အစီရင်ခံစာ ပေးပို့ခြင်းကို ပိတ်ထားသော်လည်း ဆိုင်းငံ့ထားသည့် စက်တွင်း အစီရင်ခံစာများကို ဖျက်၍ မရပါ။ ဖိုင်ခွင့်ပြုချက်များကို စစ်ဆေးပြီး အက်ပ်ကို ပြန်စတင်ကာ ထပ်ကြိုးစားပါ။</translation>
    </message>
    <message>
        <source>报告绝不包含原文、译文、选中的文字、剪贴板内容、电子邮件地址、设备标识符、用户名或文件路径。</source>
        <translation>အစီရင်ခံစာများတွင် မူရင်းစာသား၊ ဘာသာပြန်ချက်များ၊ ရွေးထားသော စာသား၊ ကလစ်ဘုတ်ရှိ အကြောင်းအရာ၊ အီးမေးလ်လိပ်စာများ၊ စက်ပစ္စည်း သတ်မှတ်အမှတ်များ၊ အသုံးပြုသူအမည်များ သို့မဟုတ် ဖိုင်လမ်းကြောင်းများ မည်သည့်အခါမျှ မပါဝင်ပါ။</translation>
    </message>
    <message>
        <source>拖动鼠标框选要翻译的文字 · Enter 选择整个屏幕 · Esc 取消</source>
        <translation>ဘာသာပြန်မည့် စာသားပေါ်တွင် ဆွဲပါ · Enter: မျက်နှာပြင်တစ်ခုလုံး · Esc: ပယ်ဖျက်ရန်</translation>
    </message>
    <message>
        <source>按快捷键后拖动鼠标框选屏幕上的文字，即可识别并翻译，适用于图片和无法选中的文字。</source>
        <translation>ဖြတ်လမ်းခလုတ်ကို နှိပ်ပြီး မျက်နှာပြင်ပေါ်ရှိ စာသားပေါ်တွင် မောက်စ်ဖြင့် ဆွဲပါ၊ ၎င်းကို မှတ်သားပြီး ဘာသာပြန်ပေးမည်။ ပုံများနှင့် ရွေး၍မရသော စာသားများအတွက် ဖြစ်သည်။</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>ချက်</translation>
    </message>
    <message>
        <source>操作与启动</source>
        <translation>လုပ်ဆောင်ပုံနှင့် စတင်ခြင်း</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>လုပ်ဆောင်ချက် မအောင်မြင်ပါ</translation>
    </message>
    <message>
        <source>文字已识别，点击翻译开始。</source>
        <translation>စာသားကို မှတ်သားပြီးပါပြီ။ စတင်ရန် “ဘာသာပြန်ရန်” ကို နှိပ်ပါ။</translation>
    </message>
    <message>
        <source>文字识别引擎无法加载语言数据。请重新安装 tesseract-ocr 的语言数据软件包。</source>
        <translation>စာသားမှတ်သားမှု အင်ဂျင်သည် ဘာသာစကားဒေတာကို ဖွင့်၍ မရပါ။ tesseract-ocr ၏ ဘာသာစကားဒေတာ ပက်ကေ့ဂျ်များကို ပြန်ထည့်သွင်းပါ။</translation>
    </message>
    <message>
        <source>文字识别超时。请选择较小的区域后再试。</source>
        <translation>စာသားမှတ်သားမှု အချိန်အလွန်ကြာသွားသည်။ ပိုသေးသော အပိုင်းကို ရွေးပြီး ထပ်စမ်းကြည့်ပါ။</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>မျက်နှာပြင်ကို ရိုက်ယူ၍ မရပါ။</translation>
    </message>
    <message>
        <source>无法更改登录启动：</source>
        <translation>ဝင်ရောက်ချိန်တွင် စတင်ခြင်းကို ပြောင်း၍ မရပါ: </translation>
    </message>
    <message>
        <source>无法更改登录启动：%@</source>
        <translation>ဝင်ရောက်ချိန်တွင် စတင်ခြင်းကို ပြောင်း၍ မရပါ: %@</translation>
    </message>
    <message>
        <source>无法保存设置：</source>
        <translation>ဆက်တင်များကို သိမ်းဆည်း၍ မရပါ: </translation>
    </message>
    <message>
        <source>无法保存设置：%@</source>
        <translation>ဆက်တင်များကို သိမ်းဆည်း၍ မရပါ: %@</translation>
    </message>
    <message>
        <source>无法监听快捷键（%ld）。</source>
        <translation>ဖြတ်လမ်းခလုတ်ကို စောင့်ကြည့်၍ မရပါ (%ld)။</translation>
    </message>
    <message>
        <source>无法读取这张图片。</source>
        <translation>ဤပုံကို ဖတ်၍ မရပါ။</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>ဂျပန်</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>ပင်မဝင်းဒိုးကို ပြရန်</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>အပ်ဒိတ် မအောင်မြင်ပါ</translation>
    </message>
    <message>
        <source>更新已交给系统的软件安装程序。</source>
        <translation>အပ်ဒိတ်ကို ဒက်စ်တော့၏ ဆော့ဖ်ဝဲ ထည့်သွင်းစနစ်သို့ လွှဲပေးလိုက်ပါပြီ။</translation>
    </message>
    <message>
        <source>更新已准备好安装</source>
        <translation>ထည့်သွင်းရန် အဆင်သင့်</translation>
    </message>
    <message>
        <source>更新已安装</source>
        <translation>အပ်ဒိတ် ထည့်သွင်းပြီးပါပြီ</translation>
    </message>
    <message>
        <source>本地存在同名模型，请移走后重试下载。</source>
        <translation>အမည်တူ မော်ဒယ်တစ်ခု ရှိပြီးသား ဖြစ်သည်။ ၎င်းကို အခြားနေရာသို့ ရွှေ့ပြီး ထပ်မံ ဒေါင်းလုဒ်လုပ်ပါ။</translation>
    </message>
    <message>
        <source>本地模型</source>
        <translation>စက်တွင်း မော်ဒယ်များ</translation>
    </message>
    <message>
        <source>本机推理服务返回 HTTP %ld，未生成成功报告。</source>
        <translation>စက်တွင်း မော်ဒယ် ဝန်ဆောင်မှုက HTTP %ld ကို ပြန်ပေးသည်။ အောင်မြင်သော အစီရင်ခံစာ မထွက်ပါ။</translation>
    </message>
    <message>
        <source>本机服务的模型与 所选 Hy-MT2 模型不符，已停止翻译。</source>
        <translation>စက်တွင်း ဝန်ဆောင်မှုသည် ရွေးထားသော Hy-MT2 မော်ဒယ်နှင့် မတူသော မော်ဒယ်ကို လည်ပတ်နေသည်။ ဘာသာပြန်ခြင်းကို ရပ်လိုက်သည်။</translation>
    </message>
    <message>
        <source>本机离线识别，图像不会离开这台电脑</source>
        <translation>အော့ဖ်လိုင်း မှတ်သားမှု၊ ပုံသည် ဤကွန်ပျူတာမှ ဘယ်တော့မှ မထွက်ပါ</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>ခွင့်ပြုချက်များ</translation>
    </message>
    <message>
        <source>查看模型文件</source>
        <translation>မော်ဒယ်ဖိုင်များကို ပြရန်</translation>
    </message>
    <message>
        <source>校验失败：请将这个模型文件移出模型文件夹，刷新后重新下载。</source>
        <translation>စိစစ်မှု မအောင်မြင်ပါ: ဤမော်ဒယ်ဖိုင်ကို မော်ဒယ်ဖိုင်တွဲမှ ရွှေ့ထုတ်ပြီး စာရင်းကို ပြန်လည်ဆန်းသစ်ကာ ထပ်မံ ဒေါင်းလုဒ်လုပ်ပါ။</translation>
    </message>
    <message>
        <source>桌面已绑定：%@</source>
        <translation>ဒက်စ်တော့က သတ်မှတ်ထားသည်: %@</translation>
    </message>
    <message>
        <source>桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。</source>
        <translation>ဒက်စ်တော့က မျက်နှာပြင်ဓာတ်ပုံကို ငြင်းပယ်လိုက်သည်။ ဒက်စ်တော့၏ ကိုယ်ရေးအချက်အလက် ဆက်တင်များတွင် Tolvi ကို မျက်နှာပြင်ဓာတ်ပုံ ရိုက်ခွင့်ပြုပြီး ထပ်စမ်းကြည့်ပါ။</translation>
    </message>
    <message>
        <source>桌面未绑定快捷键。请重新选择快捷键，或在桌面的键盘设置中设置。</source>
        <translation>ဒက်စ်တော့က ဖြတ်လမ်းခလုတ်ကို မသတ်မှတ်ခဲ့ပါ။ ၎င်းကို ပြန်ရွေးပါ သို့မဟုတ် ဒက်စ်တော့၏ ကီးဘုတ် ဆက်တင်များတွင် သတ်မှတ်ပါ။</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>အပ်ဒိတ်များကို စစ်ဆေးရန်…</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>စစ်ဆေးရန်</translation>
    </message>
    <message>
        <source>模型下载失败，请检查网络后重试。</source>
        <translation>မော်ဒယ် ဒေါင်းလုဒ် မအောင်မြင်ပါ။ ကွန်ရက်ကို စစ်ဆေးပြီး ထပ်ကြိုးစားပါ။</translation>
    </message>
    <message>
        <source>模型已下载，可开始翻译。</source>
        <translation>မော်ဒယ်ကို ဒေါင်းလုဒ်လုပ်ပြီးပါပြီ။ ဘာသာပြန်ခြင်း စတင်နိုင်ပါပြီ။</translation>
    </message>
    <message>
        <source>模型文件大小不正确，请重新下载。</source>
        <translation>မော်ဒယ်ဖိုင်၏ အရွယ်အစား မှားနေသည်။ ထပ်မံ ဒေါင်းလုဒ်လုပ်ပါ။</translation>
    </message>
    <message>
        <source>模型文件约 %@；运行内存另计。登录启动应用不会自动启动模型服务。</source>
        <translation>မော်ဒယ်ဖိုင်သည် %@ ခန့် ရှိပြီး ၎င်းကို လည်ပတ်ရန် မမ်မိုရီ ထပ်မံ လိုအပ်သည်။ ဝင်ရောက်ချိန်တွင် အက်ပ်ကို စတင်ခြင်းက မော်ဒယ် ဝန်ဆောင်မှုကို မစတင်ပါ။</translation>
    </message>
    <message>
        <source>模型更新需验证新权重和推理运行时的兼容性，当前固定使用已验证的 %@ 版本。</source>
        <translation>မော်ဒယ် အပ်ဒိတ်များအတွက် အလေးချိန်အသစ်များကို မော်ဒယ် လည်ပတ်စနစ်ဖြင့် စိစစ်ရန် လိုအပ်သည်။ ယခုအတွက် စိစစ်ပြီးသော %@ ဗားရှင်းကို အသုံးပြုထားသည်။</translation>
    </message>
    <message>
        <source>模型未正常结束输出，可能达到长度限制；未记录为成功翻译。</source>
        <translation>မော်ဒယ်သည် ၎င်း၏ ရလဒ်ကို ပုံမှန်အတိုင်း အဆုံးမသတ်ခဲ့ပါ၊ အရှည် ကန့်သတ်ချက်သို့ ရောက်သွားခြင်း ဖြစ်နိုင်သည်။ အောင်မြင်သော ဘာသာပြန်ချက်အဖြစ် မှတ်တမ်းမတင်ပါ။</translation>
    </message>
    <message>
        <source>模型校验失败，请重新下载。</source>
        <translation>မော်ဒယ် စိစစ်မှု မအောင်မြင်ပါ။ ထပ်မံ ဒေါင်းလုဒ်လုပ်ပါ။</translation>
    </message>
    <message>
        <source>模型返回了空译文，未记录为成功翻译。</source>
        <translation>မော်ဒယ်က ဘာသာပြန်ချက် အလွတ်ကို ပြန်ပေးသည်။ အောင်မြင်သော ဘာသာပြန်ချက်အဖြစ် မှတ်တမ်းမတင်ပါ။</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>အပ်ဒိတ်ကို ဒေါင်းလုဒ်လုပ်နေသည်…</translation>
    </message>
    <message>
        <source>正在下载模型…</source>
        <translation>မော်ဒယ်ကို ဒေါင်းလုဒ်လုပ်နေသည်…</translation>
    </message>
    <message>
        <source>正在从原应用获取文字</source>
        <translation>မူရင်းအက်ပ်မှ စာသားကို ရယူနေသည်</translation>
    </message>
    <message>
        <source>正在准备翻译引擎</source>
        <translation>ဘာသာပြန် အင်ဂျင်ကို ပြင်ဆင်နေသည်</translation>
    </message>
    <message>
        <source>正在准备语言资源并运行…</source>
        <translation>ဘာသာစကား အရင်းအမြစ်များကို ပြင်ဆင်ပြီး လုပ်ဆောင်နေသည်…</translation>
    </message>
    <message>
        <source>正在安装更新…</source>
        <translation>အပ်ဒိတ်ကို ထည့်သွင်းနေသည်…</translation>
    </message>
    <message>
        <source>正在校验更新…</source>
        <translation>အပ်ဒိတ်ကို စိစစ်နေသည်…</translation>
    </message>
    <message>
        <source>正在校验模型…</source>
        <translation>မော်ဒယ်ကို စိစစ်နေသည်…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>အပ်ဒိတ်များကို စစ်ဆေးနေသည်…</translation>
    </message>
    <message>
        <source>正在检查本机模型并翻译…</source>
        <translation>စက်တွင်း မော်ဒယ်ကို စစ်ဆေးပြီး ဘာသာပြန်နေသည်…</translation>
    </message>
    <message>
        <source>正在润色原文</source>
        <translation>မူရင်းစာသားကို ပြန်ရေးနေသည်</translation>
    </message>
    <message>
        <source>正在生成译文</source>
        <translation>ဘာသာပြန်ချက်ကို ထုတ်လုပ်နေသည်</translation>
    </message>
    <message>
        <source>正在获取选中文字…</source>
        <translation>ရွေးထားသော စာသားကို ရယူနေသည်…</translation>
    </message>
    <message>
        <source>正在识别文字</source>
        <translation>စာသားကို မှတ်သားနေသည်</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>စာသားကို မှတ်သားနေသည်…</translation>
    </message>
    <message>
        <source>正在读取原应用的选中文字…</source>
        <translation>မူရင်းအက်ပ်တွင် ရွေးထားသော စာသားကို ဖတ်နေသည်…</translation>
    </message>
    <message>
        <source>正在读取选中文字…</source>
        <translation>ရွေးထားသော စာသားကို ဖတ်နေသည်…</translation>
    </message>
    <message>
        <source>正在读取选区</source>
        <translation>ရွေးချယ်မှုကို ဖတ်နေသည်</translation>
    </message>
    <message>
        <source>此安装未附带 1.25-bit 轻量模型，只能使用 Q4 模型：下载或导入后，由系统的 llama-server（%@）运行。</source>
        <translation>ဤထည့်သွင်းမှုတွင် ပေါ့ပါးသော ၁.၂၅-ဘစ် မော်ဒယ် မပါဝင်သဖြင့် Q4 မော်ဒယ်ကိုသာ လည်ပတ်နိုင်သည်။ ၎င်းကို ဒေါင်းလုဒ်လုပ်ပြီး သို့မဟုတ် တင်သွင်းပြီးသည်နှင့် စနစ်၏ llama-server (%@) က လည်ပတ်ပေးပါမည်။</translation>
    </message>
    <message>
        <source>此应用尚未开放所选的 Hy-MT2 目标语言。</source>
        <translation>ဤအက်ပ်သည် ရွေးထားသော Hy-MT2 ပစ်မှတ်ဘာသာစကားကို မပံ့ပိုးသေးပါ။</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译屏幕区域”操作或命令 tolvi --translate-region 设置快捷键。</source>
        <translation>ဤဒက်စ်တော့သည် အက်ပ်များကို စနစ်တစ်ခုလုံးသုံး ဖြတ်လမ်းခလုတ်များ မပေးပါ။ ဒက်စ်တော့၏ ကီးဘုတ် ဆက်တင်များတွင် “မျက်နှာပြင်၏ အပိုင်းတစ်ခုကို ဘာသာပြန်ရန်” လုပ်ဆောင်ချက် သို့မဟုတ် tolvi --translate-region ညွှန်ကြားချက်အတွက် ဖြတ်လမ်းခလုတ်တစ်ခု သတ်မှတ်ပါ။</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。</source>
        <translation>ဤဒက်စ်တော့သည် အက်ပ်များကို စနစ်တစ်ခုလုံးသုံး ဖြတ်လမ်းခလုတ်များ မပေးပါ။ ဒက်စ်တော့၏ ကီးဘုတ် ဆက်တင်များတွင် “ရွေးထားသော စာသားကို ဘာသာပြန်ရန်” လုပ်ဆောင်ချက် သို့မဟုတ် tolvi --translate-selection ညွှန်ကြားချက်အတွက် ဖြတ်လမ်းခလုတ်တစ်ခု သတ်မှတ်ပါ။</translation>
    </message>
    <message>
        <source>此桌面不向应用提供屏幕截图，无法翻译屏幕区域。</source>
        <translation>ဤဒက်စ်တော့သည် အက်ပ်များကို မျက်နှာပြင်ဓာတ်ပုံ ရိုက်ခွင့်မပေးသဖြင့် မျက်နှာပြင်အပိုင်းကို ဘာသာပြန်၍ မရပါ။</translation>
    </message>
    <message>
        <source>没有可读取的来源应用。请回到原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>ဖတ်ရန် မူရင်းအက်ပ် မရှိပါ။ အက်ပ်သို့ ပြန်သွားပြီး စာသားကို ရွေးကာ ပန်နယ်ရှိ ထရေးမှ Tolvi အိုင်ကွန်ကို နှိပ်ပါ။</translation>
    </message>
    <message>
        <source>没有识别出文字。</source>
        <translation>မည်သည့်စာသားကိုမျှ မှတ်သား၍ မရပါ။</translation>
    </message>
    <message>
        <source>没有读取到选中文字。此桌面不允许自动复制：请在支持辅助功能的应用中选中文字，或复制文字后在主窗口中翻译。</source>
        <translation>ရွေးထားသော စာသားကို မဖတ်ရပါ။ ဤဒက်စ်တော့သည် အလိုအလျောက် ကူးယူခြင်းကို ခွင့်မပြုပါ။ အများသုံးစွဲနိုင်မှုကို ပံ့ပိုးသော အက်ပ်တွင် စာသားကို ရွေးပါ သို့မဟုတ် စာသားကို ကူးယူပြီး ပင်မဝင်းဒိုးတွင် ဘာသာပြန်ပါ။</translation>
    </message>
    <message>
        <source>没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。</source>
        <translation>ရွေးထားသော စာသားကို မဖတ်ရပါ။ အက်ပ်က ၎င်း၏ ရွေးချယ်မှုကို မထုတ်ပေးခြင်း သို့မဟုတ် အလိုအလျောက် ကူးယူခြင်းကို မတုံ့ပြန်ခြင်း ဖြစ်နိုင်သည်။ စာသားကို ပြန်ရွေးပြီး ထပ်ကြိုးစားပါ။</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>ပြင်သစ်</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>ပိုလန်</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>ပါရှန်</translation>
    </message>
    <message>
        <source>泰卢固语</source>
        <translation>တီလီဂူ</translation>
    </message>
    <message>
        <source>泰米尔语</source>
        <translation>တမီးလ်</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>ထိုင်း</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>အလင်း</translation>
    </message>
    <message>
        <source>润色目前支持中文和英文，请输入完整句子。</source>
        <translation>ပြန်ရေးခြင်းသည် ယခုအချိန်တွင် တရုတ်နှင့် အင်္ဂလိပ်ကိုသာ ပံ့ပိုးသည်။ ဝါကျ အပြည့်အစုံ ရိုက်ထည့်ပါ။</translation>
    </message>
    <message>
        <source>润色结果</source>
        <translation>ပြန်ရေးထားသော စာသား</translation>
    </message>
    <message>
        <source>润色风格</source>
        <translation>ပြန်ရေးမှု ပုံစံ</translation>
    </message>
    <message>
        <source>润色（实验性）</source>
        <translation>ပြန်ရေးရန် (စမ်းသပ်ဆဲ)</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>အမှောင်</translation>
    </message>
    <message>
        <source>混元 Hy-MT2 · 本机模型</source>
        <translation>Hunyuan Hy-MT2 · စက်တွင်း မော်ဒယ်</translation>
    </message>
    <message>
        <source>混元模型</source>
        <translation>Hunyuan မော်ဒယ်</translation>
    </message>
    <message>
        <source>混元模型已停止</source>
        <translation>Hunyuan မော်ဒယ် ရပ်သွားပါပြီ</translation>
    </message>
    <message>
        <source>混元模型已启动</source>
        <translation>Hunyuan မော်ဒယ် စတင်ပါပြီ</translation>
    </message>
    <message>
        <source>混元模型未就绪</source>
        <translation>Hunyuan မော်ဒယ် အဆင်သင့် မဖြစ်သေးပါ</translation>
    </message>
    <message>
        <source>混元模型未运行</source>
        <translation>Hunyuan မော်ဒယ် လည်ပတ်မနေပါ</translation>
    </message>
    <message>
        <source>混元模型运行中</source>
        <translation>Hunyuan မော်ဒယ် လည်ပတ်နေသည်</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>ဗားရှင်း</translation>
    </message>
    <message>
        <source>版本与更新</source>
        <translation>ဗားရှင်းနှင့် အပ်ဒိတ်များ</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>အခြေအနေ</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>အင်တာဖေ့စ် ဘာသာစကား</translation>
    </message>
    <message>
        <source>登录时启动应用</source>
        <translation>ဝင်ရောက်ချိန်တွင် စတင်ရန်</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>ပစ်မှတ်ဘာသာစကား</translation>
    </message>
    <message>
        <source>目标语言已切换。</source>
        <translation>ပစ်မှတ်ဘာသာစကား ပြောင်းလိုက်ပါပြီ။</translation>
    </message>
    <message>
        <source>离线桌面翻译。</source>
        <translation>အော့ဖ်လိုင်း ဒက်စ်တော့ ဘာသာပြန်။</translation>
    </message>
    <message>
        <source>立即安装</source>
        <translation>ယခု ထည့်သွင်းရန်</translation>
    </message>
    <message>
        <source>等待系统批准，请在登录项中允许此应用。</source>
        <translation>စနစ်၏ အတည်ပြုချက်ကို စောင့်နေသည်။ ဝင်ရောက်ချိန်တွင် စတင်မည့်အရာများထဲ၌ ဤအက်ပ်ကို ခွင့်ပြုပါ။</translation>
    </message>
    <message>
        <source>等待译文</source>
        <translation>ဘာသာပြန်ချက်ကို စောင့်နေသည်</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>တရုတ် (ရိုးရှင်း)</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>တရုတ် (ရိုးရာ)</translation>
    </message>
    <message>
        <source>结果可能改变了原意，已拦截。请重试。</source>
        <translation>ရလဒ်က အဓိပ္ပာယ်ကို ပြောင်းလဲသွားစေနိုင်သဖြင့် ပိတ်ဆို့ထားသည်။ ထပ်ကြိုးစားပါ။</translation>
    </message>
    <message>
        <source>缅甸语</source>
        <translation>မြန်မာ</translation>
    </message>
    <message>
        <source>编码失败：</source>
        <translation>ကုဒ်ပြောင်းခြင်း မအောင်မြင်ပါ: </translation>
    </message>
    <message>
        <source>编码失败：%@</source>
        <translation>ကုဒ်ပြောင်းခြင်း မအောင်မြင်ပါ: %@</translation>
    </message>
    <message>
        <source>缺少文字识别的语言数据。请安装 Debian 软件包 %@。</source>
        <translation>ဤဘာသာစကားအတွက် စာသားမှတ်သားမှု ဒေတာ မရှိပါ။ Debian ပက်ကေ့ဂျ် %@ ကို ထည့်သွင်းပါ။</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>ဘာသာပြန်ရန်</translation>
    </message>
    <message>
        <source>翻译完成。</source>
        <translation>ဘာသာပြန်ခြင်း ပြီးပါပြီ။</translation>
    </message>
    <message>
        <source>翻译屏幕区域…</source>
        <translation>မျက်နှာပြင်၏ အပိုင်းတစ်ခုကို ဘာသာပြန်ရန်…</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>ဘာသာပြန် အင်ဂျင်</translation>
    </message>
    <message>
        <source>翻译窗口保持置顶</source>
        <translation>ဘာသာပြန်ဝင်းဒိုးကို အပေါ်ဆုံးတွင် ထားရန်</translation>
    </message>
    <message>
        <source>翻译设置已更改，请按当前设置重新翻译。</source>
        <translation>ဘာသာပြန် ဆက်တင်များ ပြောင်းသွားပါပြီ။ လက်ရှိ ဆက်တင်များဖြင့် ထပ်မံ ဘာသာပြန်ပါ။</translation>
    </message>
    <message>
        <source>翻译选中文字</source>
        <translation>ရွေးထားသော စာသားကို ဘာသာပြန်ရန်</translation>
    </message>
    <message>
        <source>翻译选区</source>
        <translation>ရွေးချယ်မှုကို ဘာသာပြန်ရန်</translation>
    </message>
    <message>
        <source>自动下载并安装更新</source>
        <translation>အပ်ဒိတ်များကို အလိုအလျောက် ဒေါင်းလုဒ်လုပ်ပြီး ထည့်သွင်းရန်</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>အပ်ဒိတ်များကို အလိုအလျောက် စစ်ဆေးရန်</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>အလိုအလျောက် သိရှိရန်</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>အလိုအလျောက် သိရှိ</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>အင်္ဂလိပ်</translation>
    </message>
    <message>
        <source>苹果内置翻译</source>
        <translation>စနစ် အော့ဖ်လိုင်း ဘာသာပြန် (Apertium)</translation>
    </message>
    <message>
        <source>苹果内置翻译 · 首次使用可能需要下载语言资源</source>
        <translation>စနစ် အော့ဖ်လိုင်း ဘာသာပြန် (Apertium) · ဘာသာစကားအတွဲများကို စနစ်ပက်ကေ့ဂျ်များအဖြစ် ထည့်သွင်းထားသည်</translation>
    </message>
    <message>
        <source>苹果的语言选项来自本机系统；首次使用可能需要下载语言资源。混元的语言质量需按实际文本检查。</source>
        <translation>စနစ်အင်ဂျင်၏ ဘာသာစကားများမှာ ဤကွန်ပျူတာတွင် ထည့်သွင်းထားသော Apertium ဘာသာစကားအတွဲများ ဖြစ်သည်။ Hunyuan ၏ အရည်အသွေးကို သင့်ကိုယ်ပိုင် စာသားများဖြင့် စစ်ဆေးကြည့်ပါ။</translation>
    </message>
    <message>
        <source>苹果翻译不支持此语言组合，或原文与目标语言相同。请调整语言设置。</source>
        <translation>စနစ် ဘာသာပြန် (Apertium) သည် ဤဘာသာစကားအတွဲကို မပံ့ပိုးပါ သို့မဟုတ် မူရင်းနှင့် ပစ်မှတ် တူနေသည်။ ဘာသာစကား ဆက်တင်များကို ချိန်ညှိပါ။</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>ဒတ်ချ်</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>ဖိလစ်ပိုင်</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>ပေါ်တူဂီ</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>စပိန်</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>ဆက်တင်များ</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>ဆက်တင်များ…</translation>
    </message>
    <message>
        <source>识别已取消。</source>
        <translation>မှတ်သားမှုကို ပယ်ဖျက်လိုက်သည်။</translation>
    </message>
    <message>
        <source>识别结果可能有误，请核对原文后点击翻译。</source>
        <translation>မှတ်သားထားသော စာသားတွင် အမှားများ ပါနိုင်သည်။ ၎င်းကို စစ်ဆေးပြီး “ဘာသာပြန်ရန်” ကို နှိပ်ပါ။</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>ပြဿနာ ရှာဖွေစစ်ဆေးခြင်း</translation>
    </message>
    <message>
        <source>译为</source>
        <translation>ဘာသာပြန်မည့် ဘာသာစကား</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>ဘာသာပြန်ချက်</translation>
    </message>
    <message>
        <source>译文将显示在这里</source>
        <translation>ဘာသာပြန်ချက် ဤနေရာတွင် ပေါ်လာပါမည်</translation>
    </message>
    <message>
        <source>请先下载 Hy-MT2 Q4 模型，再开始翻译。</source>
        <translation>Hy-MT2 Q4 မော်ဒယ်ကို ဦးစွာ ဒေါင်းလုဒ်လုပ်ပြီးမှ ဘာသာပြန်ခြင်း စတင်ပါ။</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>အက်ပ်တွင် စာသားကို ရွေးပြီး ပန်နယ်ရှိ ထရေးမှ Tolvi အိုင်ကွန်ကို နှိပ်ပါ။</translation>
    </message>
    <message>
        <source>请输入非空原文。</source>
        <translation>မူရင်းစာသား အချို့ ရိုက်ထည့်ပါ။</translation>
    </message>
    <message>
        <source>请输入非空文本，并至少运行一次。</source>
        <translation>စာသားအချို့ ရိုက်ထည့်ပြီး အနည်းဆုံး တစ်ကြိမ် လုပ်ဆောင်ပါ။</translation>
    </message>
    <message>
        <source>读取已取消。</source>
        <translation>ဖတ်ခြင်းကို ပယ်ဖျက်လိုက်သည်။</translation>
    </message>
    <message>
        <source>读取期间来源应用或剪贴板发生变化，已停止读取。请回到原应用重新选中文字。</source>
        <translation>ဖတ်နေစဉ် မူရင်းအက်ပ် သို့မဟုတ် ကလစ်ဘုတ် ပြောင်းလဲသွားသဖြင့် ဖတ်ခြင်းကို ရပ်လိုက်သည်။ အက်ပ်သို့ ပြန်သွားပြီး စာသားကို ပြန်ရွေးပါ။</translation>
    </message>
    <message>
        <source>读取选区后自动翻译</source>
        <translation>ရွေးချယ်မှုကို ဖတ်ပြီးနောက် အလိုအလျောက် ဘာသာပြန်ရန်</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>ဗီယက်နမ်</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>စနစ်အတိုင်း</translation>
    </message>
    <message>
        <source>跳过此版本</source>
        <translation>ဤဗားရှင်းကို ကျော်ရန်</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>ဆော့ဖ်ဝဲ အပ်ဒိတ်</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>အများသုံးစွဲနိုင်မှု</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>ထည့်သွင်းစာသား</translation>
    </message>
    <message>
        <source>运行失败：</source>
        <translation>လုပ်ဆောင်မှု မအောင်မြင်ပါ: </translation>
    </message>
    <message>
        <source>运行失败：%@</source>
        <translation>လုပ်ဆောင်မှု မအောင်မြင်ပါ: %@</translation>
    </message>
    <message>
        <source>退出 Tolvi</source>
        <translation>Tolvi မှ ထွက်ရန်</translation>
    </message>
    <message>
        <source>选中的原文</source>
        <translation>ရွေးထားသော စာသား</translation>
    </message>
    <message>
        <source>选区已读取，点击翻译开始。</source>
        <translation>ရွေးချယ်မှုကို ဖတ်ပြီးပါပြီ။ စတင်ရန် “ဘာသာပြန်ရန်” ကို နှိပ်ပါ။</translation>
    </message>
    <message>
        <source>选区翻译</source>
        <translation>ရွေးချယ်မှု ဘာသာပြန်ခြင်း</translation>
    </message>
    <message>
        <source>选区翻译快捷键</source>
        <translation>ရွေးချယ်မှု ဘာသာပြန်ရန် ဖြတ်လမ်းခလုတ်</translation>
    </message>
    <message>
        <source>重新启动 Tolvi 后即可使用新版本。</source>
        <translation>ဗားရှင်းအသစ်ကို အသုံးပြုရန် Tolvi ကို ပြန်စတင်ပါ။</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>ထပ်မံ စစ်ဆေးရန်</translation>
    </message>
    <message>
        <source>重新检测权限</source>
        <translation>ခွင့်ပြုချက်ကို ထပ်မံ စစ်ဆေးရန်</translation>
    </message>
    <message>
        <source>重新读取选区</source>
        <translation>ရွေးချယ်မှုကို ထပ်မံ ဖတ်ရန်</translation>
    </message>
    <message>
        <source>重新选择屏幕区域</source>
        <translation>အခြားအပိုင်းကို ရွေးရန်</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>အာရဗီ</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>ကိုယ်ရေးလုံခြုံမှု မူဝါဒ</translation>
    </message>
    <message>
        <source>需要辅助功能权限。请点“打开辅助功能设置”，在系统设置中启用 Tolvi，然后回原应用重新选中文字。</source>
        <translation>အများသုံးစွဲနိုင်မှု ခွင့်ပြုချက် လိုအပ်သည်။ “အများသုံးစွဲနိုင်မှု ဆက်တင်များကို ဖွင့်ရန်” ကို နှိပ်ပြီး Tolvi အတွက် အကူအညီပေး နည်းပညာများကို ဖွင့်ကာ အက်ပ်သို့ ပြန်သွားပြီး စာသားကို ပြန်ရွေးပါ။</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>ကိုရီးယား</translation>
    </message>
    <message>
        <source>首次使用需要下载。完成后可离线翻译，测试时模型运行内存约 2.5 GB，实际用量可能变化。</source>
        <translation>ပထမအကြိမ် အသုံးပြုရာတွင် ဒေါင်းလုဒ်လုပ်ရန် လိုအပ်သည်။ ထို့နောက် အော့ဖ်လိုင်းဖြင့် ဘာသာပြန်နိုင်သည်။ စမ်းသပ်မှုတွင် မော်ဒယ်သည် မမ်မိုရီ ၂.၅ GB ခန့် အသုံးပြုခဲ့သည်။ အမှန်တကယ် အသုံးပြုမှု ကွဲပြားနိုင်သည်။</translation>
    </message>
    <message>
        <source>马拉地语</source>
        <translation>မာရသီ</translation>
    </message>
    <message>
        <source>马来语</source>
        <translation>မလေး</translation>
    </message>
    <message>
        <source>高棉语</source>
        <translation>ခမာ</translation>
    </message>
    <message>
        <source>默认关闭。开启后，仅发送崩溃类型、App 与 macOS 版本、芯片架构及应用代码堆栈位置。</source>
        <translation>မူလအားဖြင့် ပိတ်ထားသည်။ ဖွင့်ထားပါက ပျက်ကျမှု အမျိုးအစား၊ အက်ပ်နှင့် Linux ဗားရှင်းများ၊ CPU ဗိသုကာနှင့် အက်ပ်၏ ကုဒ် စတက်ခ် တည်နေရာများကိုသာ ပေးပို့သည်။</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>မူလ အင်ဂျင်</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再按 %@。</source>
        <translation>အက်ပ်တွင် စာသားကို ရွေးပြီး %@ ကို နှိပ်ပါ။</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再从主窗口的“翻译”菜单选择“翻译选中文字”。</source>
        <translation>အက်ပ်တွင် စာသားကို ရွေးပြီး ပင်မဝင်းဒိုး၏ “ဘာသာပြန်ရန်” မီနူးမှ “ရွေးထားသော စာသားကို ဘာသာပြန်ရန်” ကို ရွေးပါ။</translation>
    </message>
    <message>
        <source>另一个 Tolvi 正在下载这个模型。</source>
        <translation>အခြား Tolvi တစ်ခုက ဤမော်ဒယ်ကို ဒေါင်းလုဒ်လုပ်နေသည်။</translation>
    </message>
    <message>
        <source>下载中断：连接长时间没有收到数据。已下载的部分已保留，可继续下载。</source>
        <translation>ဒေါင်းလုဒ် ရပ်တန့်သွားသည်- အချိန်ကြာမြင့်စွာ ဒေတာ မရောက်ပါ။ ဒေါင်းလုဒ်ပြီးသားအပိုင်းကို သိမ်းထားပြီး ဆက်လုပ်နိုင်ပါသည်။</translation>
    </message>
    <message>
        <source>下载中断。已下载的部分已保留，可继续下载。</source>
        <translation>ဒေါင်းလုဒ် ပြတ်တောက်သွားသည်။ ဒေါင်းလုဒ်ပြီးသားအပိုင်းကို သိမ်းထားပြီး ဆက်လုပ်နိုင်ပါသည်။</translation>
    </message>
    <message>
        <source>下载已暂停，已下载的部分已保留，可继续下载。</source>
        <translation>ဒေါင်းလုဒ်ကို ခဏရပ်ထားသည်။ ဒေါင်းလုဒ်ပြီးသားအပိုင်းကို သိမ်းထားပြီး ဆက်လုပ်နိုင်ပါသည်။</translation>
    </message>
    <message>
        <source>继续下载（已下载 %@）</source>
        <translation>ဒေါင်းလုဒ် ဆက်လုပ်ရန် (%@ ဒေါင်းလုဒ်ပြီး)</translation>
    </message>
    <message>
        <source>删除已下载的部分</source>
        <translation>ဒေါင်းလုဒ်ပြီးသားအပိုင်းကို ဖျက်ရန်</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余不到 1 分钟</source>
        <translation>%@/စက္ကန့် · ၁ မိနစ်အောက် ကျန်သည်</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余约 %lld 分钟</source>
        <translation>%@/စက္ကန့် · %lld မိနစ်ခန့် ကျန်သည်</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：请先下载或导入 Hy-MT2 Q4 模型。</source>
        <translation>စာပြန်ရေးရန် ဤနေရာတွင် လည်ပတ်နိုင်သော စက်တွင်းမော်ဒယ် လိုအပ်သည်- Hy-MT2 Q4 မော်ဒယ်ကို အရင် ဒေါင်းလုဒ် သို့မဟုတ် တင်သွင်းပါ။</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：此安装未附带本地运行时，也没有找到系统的 llama-server（%@）。</source>
        <translation>စာပြန်ရေးရန် ဤနေရာတွင် လည်ပတ်နိုင်သော စက်တွင်းမော်ဒယ် လိုအပ်သည်- ဤထည့်သွင်းမှုတွင် စက်တွင်း runtime မပါဝင်ဘဲ စနစ်၏ llama-server (%@) ကိုလည်း ရှာမတွေ့ပါ။</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。</source>
        <translation>ဒက်စ်တော့ (သို့မဟုတ် အခြားအက်ပ်) က Ctrl+Alt+T ကို သုံးနေပြီးဖြစ်သည်; ဒက်စ်တော့အများစုတွင် ၎င်းဖြင့် terminal ဖွင့်သည်။ ၎င်းအစား Ctrl+Alt+Space ကို ရွေးပါ။</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。</source>
        <translation>ဒက်စ်တော့ (သို့မဟုတ် အခြားအက်ပ်) က Ctrl+Alt+Space ကို သုံးနေပြီးဖြစ်သည်။ ၎င်းအစား Ctrl+Alt+T ကို ရွေးပါ။</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。下载 Hy-MT2 Q4 模型后，可用本地模型翻译：</source>
        <translation>စနစ် အော့ဖ်လိုင်း ဘာသာပြန် (Apertium) သည် ရွေးထားသော ဘာသာစကားများကို မပံ့ပိုးပါ။ စက်တွင်းမော်ဒယ်ဖြင့် ဘာသာပြန်ရန် Hy-MT2 Q4 မော်ဒယ်ကို ဒေါင်းလုဒ်လုပ်ပါ-</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。本地模型 Hy-MT2 Q4 可以翻译：</source>
        <translation>စနစ် အော့ဖ်လိုင်း ဘာသာပြန် (Apertium) သည် ရွေးထားသော ဘာသာစကားများကို မပံ့ပိုးပါ။ စက်တွင်းမော်ဒယ် Hy-MT2 Q4 က ဘာသာပြန်နိုင်သည်-</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。请选择它支持的语言：</source>
        <translation>စနစ် အော့ဖ်လိုင်း ဘာသာပြန် (Apertium) သည် ရွေးထားသော ဘာသာစကားများကို မပံ့ပိုးပါ။ ၎င်းပံ့ပိုးသော ဘာသာစကားများကို ရွေးပါ-</translation>
    </message>
    <message>
        <source>改用本地模型翻译</source>
        <translation>စက်တွင်းမော်ဒယ်ဖြင့် ဘာသာပြန်ရန်</translation>
    </message>
</context>
</TS>
