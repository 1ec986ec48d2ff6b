<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>Localizable</name>
    <message>
        <source> · 系统选区</source>
        <translation> · ส่วนที่เลือกของระบบ</translation>
    </message>
    <message>
        <source> · 自动复制选区（已更新剪贴板）</source>
        <translation> · คัดลอกส่วนที่เลือกโดยอัตโนมัติ (อัปเดตคลิปบอร์ดแล้ว)</translation>
    </message>
    <message>
        <source>%.0f 毫秒</source>
        <translation>%.0f มิลลิวินาที</translation>
    </message>
    <message>
        <source>%@ · 系统选区</source>
        <translation>%@ · ส่วนที่เลือกของระบบ</translation>
    </message>
    <message>
        <source>%@ · 自动复制选区（已更新剪贴板）</source>
        <translation>%@ · คัดลอกส่วนที่เลือกโดยอัตโนมัติ (อัปเดตคลิปบอร์ดแล้ว)</translation>
    </message>
    <message>
        <source>%@（此安装未附带）</source>
        <translation>%@ (ไม่มีในการติดตั้งนี้)</translation>
    </message>
    <message>
        <source>%ld 秒</source>
        <translation>%ld วินาที</translation>
    </message>
    <message>
        <source>%lld pt</source>
        <translation>%lld พอยต์</translation>
    </message>
    <message>
        <source>1. 打开系统设置的“辅助功能”页面。
2. 找到 Tolvi，打开右侧开关。
3. 若列表没有此应用，点击“＋”添加当前应用。</source>
        <translation>1. เปิดหน้าการช่วยการเข้าถึงในการตั้งค่าเดสก์ท็อปของคุณ
2. เปิดใช้เทคโนโลยีช่วยเหลือเพื่อให้ Tolvi อ่านข้อความที่เลือกได้
3. หาก Tolvi ยังอ่านข้อความไม่ได้ ให้ออกจากระบบแล้วเข้าสู่ระบบอีกครั้ง</translation>
    </message>
    <message>
        <source>Another Tolvi instance is using the local model. Quit it and retry.</source>
        <translation>อินสแตนซ์อื่นของ Tolvi กำลังใช้โมเดลในเครื่อง โปรดออกจากอินสแตนซ์นั้นแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Cannot check the local model port.</source>
        <translation>ไม่สามารถตรวจสอบพอร์ตของโมเดลในเครื่องได้</translation>
    </message>
    <message>
        <source>Cannot generate local runtime credentials.</source>
        <translation>ไม่สามารถสร้างข้อมูลประจำตัวสำหรับรันไทม์ในเครื่องได้</translation>
    </message>
    <message>
        <source>Cannot open the local runtime lock.</source>
        <translation>ไม่สามารถเปิดล็อกของรันไทม์ในเครื่องได้</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>ไม่เป็นทางการ</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>เป็นทางการ</translation>
    </message>
    <message>
        <source>JSON 已导出。</source>
        <translation>ส่งออก JSON แล้ว</translation>
    </message>
    <message>
        <source>Local Hy-MT2 is not ready. Open Settings and start the local model.</source>
        <translation>Hy-MT2 ในเครื่องยังไม่พร้อม โปรดเปิดการตั้งค่าแล้วเริ่มโมเดลในเครื่อง</translation>
    </message>
    <message>
        <source>Local model did not become ready within 120 seconds.</source>
        <translation>โมเดลในเครื่องไม่พร้อมภายใน 120 วินาที</translation>
    </message>
    <message>
        <source>Local model did not stop. Quit Tolvi and try again.</source>
        <translation>โมเดลในเครื่องไม่หยุดทำงาน โปรดออกจาก Tolvi แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Local model exited during startup. See hymt-server.log in Tolvi's data folder.</source>
        <translation>โมเดลในเครื่องปิดตัวลงระหว่างการเริ่มต้น ดู hymt-server.log ในโฟลเดอร์ข้อมูลของ Tolvi</translation>
    </message>
    <message>
        <source>Packaged runtime signature verification failed. Please reinstall Tolvi.</source>
        <translation>การตรวจสอบลายเซ็นของรันไทม์ที่มาพร้อมแพ็กเกจล้มเหลว โปรดติดตั้ง Tolvi ใหม่</translation>
    </message>
    <message>
        <source>Packaged runtime verification failed. Please reinstall Tolvi.</source>
        <translation>การตรวจสอบรันไทม์ที่มาพร้อมแพ็กเกจล้มเหลว โปรดติดตั้ง Tolvi ใหม่</translation>
    </message>
    <message>
        <source>Proofreading</source>
        <translation>พิสูจน์อักษร</translation>
    </message>
    <message>
        <source>Selected model is missing or failed checksum verification</source>
        <translation>ไม่พบโมเดลที่เลือก หรือการตรวจสอบเช็กซัมล้มเหลว</translation>
    </message>
    <message>
        <source>The light model comes only with a packaged local runtime, which this installation does not have. Choose the Q4 model.</source>
        <translation>โมเดลแบบเบามาพร้อมกับรันไทม์ในเครื่องแบบแพ็กเกจเท่านั้น ซึ่งการติดตั้งนี้ไม่มี โปรดเลือกโมเดล Q4</translation>
    </message>
    <message>
        <source>The local model port is in use. Stop the other local model service and retry.</source>
        <translation>พอร์ตของโมเดลในเครื่องถูกใช้งานอยู่ โปรดหยุดบริการโมเดลในเครื่องอื่นแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Tolvi %@ 已下载并通过校验。</source>
        <translation>ดาวน์โหลดและตรวจสอบ Tolvi %@ เรียบร้อยแล้ว</translation>
    </message>
    <message>
        <source>Tolvi %@ 已可用，当前版本为 %@。</source>
        <translation>Tolvi %@ พร้อมให้ใช้งานแล้ว ขณะนี้คุณใช้เวอร์ชัน %@</translation>
    </message>
    <message>
        <source>Tolvi %@ 是目前的最新版本。</source>
        <translation>Tolvi %@ เป็นเวอร์ชันล่าสุดที่มีให้ใช้งาน</translation>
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
        <translation>Ctrl+Alt+เว้นวรรค</translation>
    </message>
    <message>
        <source>⌃⌥T</source>
        <translation>Ctrl+Alt+T</translation>
    </message>
    <message>
        <source>下载已取消，可重新下载。</source>
        <translation>ยกเลิกการดาวน์โหลดแล้ว คุณสามารถดาวน์โหลดอีกครั้งได้</translation>
    </message>
    <message>
        <source>下载模型（1.13 GB）</source>
        <translation>ดาวน์โหลดโมเดล (1.13 GB)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>จีน</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>ธีม</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>ยูเครน</translation>
    </message>
    <message>
        <source>乌尔都语</source>
        <translation>อูรดู</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>สลับภาษา</translation>
    </message>
    <message>
        <source>以后</source>
        <translation>ภายหลัง</translation>
    </message>
    <message>
        <source>以后提醒我</source>
        <translation>เตือนฉันภายหลัง</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>วิธีใช้</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>รัสเซีย</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>关于 Tolvi</source>
        <translation>เกี่ยวกับ Tolvi</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>准备好后可断网验证。首次使用可能需要下载语言资源。</source>
        <translation>เมื่อพร้อมแล้ว คุณสามารถตรวจสอบแบบออฟไลน์ได้ การใช้งานครั้งแรกอาจต้องดาวน์โหลดทรัพยากรภาษา</translation>
    </message>
    <message>
        <source>刷新列表</source>
        <translation>รีเฟรชรายการ</translation>
    </message>
    <message>
        <source>匿名崩溃报告（可选）</source>
        <translation>รายงานข้อขัดข้องแบบไม่ระบุตัวตน (ไม่บังคับ)</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>ฮินดี</translation>
    </message>
    <message>
        <source>印尼语</source>
        <translation>อินโดนีเซีย</translation>
    </message>
    <message>
        <source>原始权重（保留）</source>
        <translation>ค่าน้ำหนักต้นฉบับ (เก็บไว้)</translation>
    </message>
    <message>
        <source>原应用</source>
        <translation>แอปต้นทาง</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>ต้นฉบับ</translation>
    </message>
    <message>
        <source>原文与译文字号</source>
        <translation>ขนาดข้อความ</translation>
    </message>
    <message>
        <source>原文语言</source>
        <translation>ภาษาต้นทาง</translation>
    </message>
    <message>
        <source>原文语言和目标语言相同，请选择不同的目标语言。</source>
        <translation>ภาษาต้นทางและภาษาปลายทางเป็นภาษาเดียวกัน โปรดเลือกภาษาปลายทางอื่น</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>มี Tolvi เวอร์ชันใหม่</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>ยกเลิกการดาวน์โหลด</translation>
    </message>
    <message>
        <source>古吉拉特语</source>
        <translation>คุชราต</translation>
    </message>
    <message>
        <source>可用，未使用</source>
        <translation>พร้อมใช้งาน แต่ไม่ได้ใช้อยู่</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>เริ่ม</translation>
    </message>
    <message>
        <source>图片 · 识别语言：%@</source>
        <translation>รูปภาพ · ภาษาที่ใช้จดจำ: %@</translation>
    </message>
    <message>
        <source>图片太大，无法识别。</source>
        <translation>รูปภาพใหญ่เกินกว่าจะจดจำได้</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>ตุรกี</translation>
    </message>
    <message>
        <source>在 Finder 中显示模型</source>
        <translation>แสดงโมเดลในตัวจัดการไฟล์</translation>
    </message>
    <message>
        <source>在原应用选中文字后按快捷键，即可打开翻译窗口。</source>
        <translation>เลือกข้อความในแอปใดก็ได้ แล้วกดปุ่มลัดเพื่อเปิดหน้าต่างการแปล</translation>
    </message>
    <message>
        <source>在浏览器中查看发布说明</source>
        <translation>ดูบันทึกประจำรุ่นในเบราว์เซอร์</translation>
    </message>
    <message>
        <source>复制润色结果</source>
        <translation>คัดลอกข้อความที่เรียบเรียงใหม่</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>คัดลอกคำแปล</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>ลักษณะที่ปรากฏ</translation>
    </message>
    <message>
        <source>好</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>孟加拉语</source>
        <translation>เบงกาลี</translation>
    </message>
    <message>
        <source>安装更新</source>
        <translation>ติดตั้งอัปเดต</translation>
    </message>
    <message>
        <source>完成 %ld 条测量。导出 JSON 可查看每条原文和译文。</source>
        <translation>วัดผลเสร็จแล้ว %ld ครั้ง ส่งออก JSON เพื่อดูข้อความต้นฉบับและคำแปลแต่ละรายการ</translation>
    </message>
    <message>
        <source>实验性润色：使用 Hy-MT2，请检查原意。</source>
        <translation>การเรียบเรียงใหม่ด้วย Hy-MT2 (ทดลอง) โปรดตรวจสอบว่าความหมายไม่เปลี่ยนไป</translation>
    </message>
    <message>
        <source>密码输入框中的内容不读取。</source>
        <translation>จะไม่มีการอ่านข้อความในช่องรหัสผ่านโดยเด็ดขาด</translation>
    </message>
    <message>
        <source>导入模型…</source>
        <translation>นำเข้าโมเดล…</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>ส่งออก JSON</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>ส่งออกไม่สำเร็จ: </translation>
    </message>
    <message>
        <source>导出失败：%@</source>
        <translation>ส่งออกไม่สำเร็จ: %@</translation>
    </message>
    <message>
        <source>将 GGUF 模型拖到这里</source>
        <translation>วางโมเดล GGUF ที่นี่</translation>
    </message>
    <message>
        <source>尚未授权</source>
        <translation>ยังไม่ได้รับอนุญาต</translation>
    </message>
    <message>
        <source>尚未检测</source>
        <translation>ยังไม่ได้ตรวจสอบ</translation>
    </message>
    <message>
        <source>屏幕区域 · 识别语言：%@</source>
        <translation>พื้นที่บนหน้าจอ · ภาษาที่ใช้จดจำ: %@</translation>
    </message>
    <message>
        <source>屏幕区域翻译快捷键</source>
        <translation>ปุ่มลัดสำหรับแปลพื้นที่บนหน้าจอ</translation>
    </message>
    <message>
        <source>已导入，尚未接入运行时</source>
        <translation>นำเข้าแล้ว แต่รันไทม์ยังไม่ได้ใช้</translation>
    </message>
    <message>
        <source>已找到本地模型，启用时会校验。</source>
        <translation>พบโมเดลในเครื่อง ระบบจะตรวจสอบเมื่อเริ่มทำงาน</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>ได้รับอนุญาตแล้ว</translation>
    </message>
    <message>
        <source>已是最新版本</source>
        <translation>คุณใช้เวอร์ชันล่าสุดอยู่แล้ว</translation>
    </message>
    <message>
        <source>希伯来语</source>
        <translation>ฮีบรู</translation>
    </message>
    <message>
        <source>帮助与隐私</source>
        <translation>วิธีใช้และความเป็นส่วนตัว</translation>
    </message>
    <message>
        <source>应用更新渠道尚未配置；当前使用本机编译版本。</source>
        <translation>ไม่ได้กำหนดค่าช่องทางการอัปเดต เวอร์ชันนี้บิลด์ขึ้นในเครื่อง</translation>
    </message>
    <message>
        <source>开启前此提示会一直保留；授权后自动检测。</source>
        <translation>ประกาศนี้จะแสดงอยู่จนกว่าจะได้รับสิทธิ์เข้าถึง และระบบจะตรวจสอบอีกครั้งโดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>开启辅助功能，才能翻译其他应用的选中文字</source>
        <translation>เปิดการช่วยการเข้าถึงเพื่อแปลข้อความที่เลือกในแอปอื่น</translation>
    </message>
    <message>
        <source>引擎返回了空译文，未生成成功报告。</source>
        <translation>เอนจินส่งคืนคำแปลที่ว่างเปล่า ไม่มีการสร้างรายงานที่สำเร็จ</translation>
    </message>
    <message>
        <source>当前使用</source>
        <translation>กำลังใช้งาน</translation>
    </message>
    <message>
        <source>当前语言不可用</source>
        <translation>ภาษาปัจจุบันไม่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>待发送报告超过 7 天后，会在应用下次处理报告时丢弃；关闭后取消发送并删除待发送报告，已送达的报告无法撤回。网络服务会处理 IP 地址，但不会将其存入报告或访问日志。</source>
        <translation>รายงานที่รอส่งซึ่งเก่ากว่า 7 วันจะถูกละทิ้งในครั้งถัดไปที่แอปประมวลผลรายงาน การปิดตัวเลือกนี้จะยกเลิกการส่งและลบรายงานที่รอส่ง ส่วนรายงานที่ส่งไปแล้วไม่สามารถเรียกคืนได้ บริการเครือข่ายจะประมวลผลที่อยู่ IP แต่จะไม่จัดเก็บไว้ในรายงานหรือบันทึกการเข้าถึง</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>เยอรมัน</translation>
    </message>
    <message>
        <source>快捷键可能被其他应用占用（%ld），请换一个。</source>
        <translation>ปุ่มลัดนี้อาจถูกแอปอื่นใช้อยู่ (%ld) โปรดเลือกปุ่มลัดอื่น</translation>
    </message>
    <message>
        <source>快捷键监听不可用。</source>
        <translation>ปุ่มลัดไม่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>อิตาลี</translation>
    </message>
    <message>
        <source>打开辅助功能设置</source>
        <translation>เปิดการตั้งค่าการช่วยการเข้าถึง</translation>
    </message>
    <message>
        <source>报告发送已关闭，但无法删除本地待发送报告。请检查本机文件权限后重启应用重试。</source>
        <translation>ปิดการส่งรายงานแล้ว แต่ไม่สามารถลบรายงานในเครื่องที่รอส่งได้ โปรดตรวจสอบสิทธิ์ของไฟล์ จากนั้นรีสตาร์ทแอปแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>报告绝不包含原文、译文、选中的文字、剪贴板内容、电子邮件地址、设备标识符、用户名或文件路径。</source>
        <translation>รายงานจะไม่มีข้อความต้นฉบับ คำแปล ข้อความที่เลือก เนื้อหาในคลิปบอร์ด ที่อยู่อีเมล ตัวระบุอุปกรณ์ ชื่อผู้ใช้ หรือเส้นทางไฟล์โดยเด็ดขาด</translation>
    </message>
    <message>
        <source>拖动鼠标框选要翻译的文字 · Enter 选择整个屏幕 · Esc 取消</source>
        <translation>ลากครอบข้อความที่ต้องการแปล · Enter: ทั้งหน้าจอ · Esc: ยกเลิก</translation>
    </message>
    <message>
        <source>按快捷键后拖动鼠标框选屏幕上的文字，即可识别并翻译，适用于图片和无法选中的文字。</source>
        <translation>กดปุ่มลัด แล้วลากเมาส์ครอบข้อความบนหน้าจอเพื่อจดจำและแปล ใช้ได้กับรูปภาพและข้อความที่เลือกไม่ได้</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>เช็ก</translation>
    </message>
    <message>
        <source>操作与启动</source>
        <translation>การทำงานและการเริ่มต้น</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>การดำเนินการล้มเหลว</translation>
    </message>
    <message>
        <source>文字已识别，点击翻译开始。</source>
        <translation>จดจำข้อความแล้ว คลิก “แปล” เพื่อเริ่ม</translation>
    </message>
    <message>
        <source>文字识别引擎无法加载语言数据。请重新安装 tesseract-ocr 的语言数据软件包。</source>
        <translation>กลไกจดจำข้อความโหลดข้อมูลภาษาไม่ได้ โปรดติดตั้งแพ็กเกจข้อมูลภาษาของ tesseract-ocr ใหม่</translation>
    </message>
    <message>
        <source>文字识别超时。请选择较小的区域后再试。</source>
        <translation>การจดจำข้อความใช้เวลานานเกินไป โปรดเลือกพื้นที่ที่เล็กลงแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>จับภาพหน้าจอไม่ได้</translation>
    </message>
    <message>
        <source>无法更改登录启动：</source>
        <translation>ไม่สามารถเปลี่ยนการเปิดเมื่อเข้าสู่ระบบ: </translation>
    </message>
    <message>
        <source>无法更改登录启动：%@</source>
        <translation>ไม่สามารถเปลี่ยนการเปิดเมื่อเข้าสู่ระบบ: %@</translation>
    </message>
    <message>
        <source>无法保存设置：</source>
        <translation>ไม่สามารถบันทึกการตั้งค่า: </translation>
    </message>
    <message>
        <source>无法保存设置：%@</source>
        <translation>ไม่สามารถบันทึกการตั้งค่า: %@</translation>
    </message>
    <message>
        <source>无法监听快捷键（%ld）。</source>
        <translation>ไม่สามารถตรวจจับปุ่มลัดได้ (%ld)</translation>
    </message>
    <message>
        <source>无法读取这张图片。</source>
        <translation>อ่านรูปภาพนี้ไม่ได้</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>ญี่ปุ่น</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>แสดงหน้าต่างหลัก</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>อัปเดตไม่สำเร็จ</translation>
    </message>
    <message>
        <source>更新已交给系统的软件安装程序。</source>
        <translation>ส่งการอัปเดตไปยังตัวติดตั้งซอฟต์แวร์ของเดสก์ท็อปแล้ว</translation>
    </message>
    <message>
        <source>更新已准备好安装</source>
        <translation>พร้อมติดตั้ง</translation>
    </message>
    <message>
        <source>更新已安装</source>
        <translation>ติดตั้งอัปเดตแล้ว</translation>
    </message>
    <message>
        <source>本地存在同名模型，请移走后重试下载。</source>
        <translation>มีโมเดลชื่อเดียวกันอยู่แล้ว โปรดย้ายไปไว้ที่อื่นแล้วดาวน์โหลดอีกครั้ง</translation>
    </message>
    <message>
        <source>本地模型</source>
        <translation>โมเดลในเครื่อง</translation>
    </message>
    <message>
        <source>本机推理服务返回 HTTP %ld，未生成成功报告。</source>
        <translation>บริการอนุมานในเครื่องส่งคืน HTTP %ld ไม่มีการสร้างรายงานที่สำเร็จ</translation>
    </message>
    <message>
        <source>本机服务的模型与 所选 Hy-MT2 模型不符，已停止翻译。</source>
        <translation>บริการในเครื่องกำลังเรียกใช้โมเดลที่ต่างจากโมเดล Hy-MT2 ที่เลือก จึงหยุดการแปลแล้ว</translation>
    </message>
    <message>
        <source>本机离线识别，图像不会离开这台电脑</source>
        <translation>จดจำแบบออฟไลน์ รูปภาพจะไม่ออกจากคอมพิวเตอร์เครื่องนี้</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>สิทธิ์</translation>
    </message>
    <message>
        <source>查看模型文件</source>
        <translation>แสดงไฟล์โมเดล</translation>
    </message>
    <message>
        <source>校验失败：请将这个模型文件移出模型文件夹，刷新后重新下载。</source>
        <translation>การตรวจสอบล้มเหลว: โปรดย้ายไฟล์โมเดลนี้ออกจากโฟลเดอร์โมเดล รีเฟรช แล้วดาวน์โหลดอีกครั้ง</translation>
    </message>
    <message>
        <source>桌面已绑定：%@</source>
        <translation>กำหนดโดยเดสก์ท็อป: %@</translation>
    </message>
    <message>
        <source>桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。</source>
        <translation>เดสก์ท็อปปฏิเสธการจับภาพหน้าจอ โปรดอนุญาตให้ Tolvi จับภาพหน้าจอในการตั้งค่าความเป็นส่วนตัวของเดสก์ท็อป แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>桌面未绑定快捷键。请重新选择快捷键，或在桌面的键盘设置中设置。</source>
        <translation>เดสก์ท็อปไม่ได้กำหนดปุ่มลัดนี้ โปรดเลือกปุ่มลัดอีกครั้ง หรือกำหนดในการตั้งค่าแป้นพิมพ์ของเดสก์ท็อป</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>ตรวจหาอัปเดต…</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>ตรวจสอบ</translation>
    </message>
    <message>
        <source>模型下载失败，请检查网络后重试。</source>
        <translation>ดาวน์โหลดโมเดลไม่สำเร็จ โปรดตรวจสอบเครือข่ายแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>模型已下载，可开始翻译。</source>
        <translation>ดาวน์โหลดโมเดลแล้ว คุณเริ่มแปลได้เลย</translation>
    </message>
    <message>
        <source>模型文件大小不正确，请重新下载。</source>
        <translation>ไฟล์โมเดลมีขนาดไม่ถูกต้อง โปรดดาวน์โหลดอีกครั้ง</translation>
    </message>
    <message>
        <source>模型文件约 %@；运行内存另计。登录启动应用不会自动启动模型服务。</source>
        <translation>ไฟล์โมเดลมีขนาดประมาณ %@ และต้องใช้หน่วยความจำเพิ่มเติมในการเรียกใช้ การเปิดแอปเมื่อเข้าสู่ระบบจะไม่เริ่มบริการโมเดล</translation>
    </message>
    <message>
        <source>模型更新需验证新权重和推理运行时的兼容性，当前固定使用已验证的 %@ 版本。</source>
        <translation>การอัปเดตโมเดลต้องตรวจสอบค่าน้ำหนักใหม่กับรันไทม์การอนุมานก่อน ขณะนี้จึงใช้เวอร์ชัน %@ ที่ตรวจสอบแล้ว</translation>
    </message>
    <message>
        <source>模型未正常结束输出，可能达到长度限制；未记录为成功翻译。</source>
        <translation>โมเดลสร้างผลลัพธ์ไม่เสร็จตามปกติ อาจเป็นเพราะถึงขีดจำกัดความยาว จึงไม่บันทึกเป็นการแปลที่สำเร็จ</translation>
    </message>
    <message>
        <source>模型校验失败，请重新下载。</source>
        <translation>การตรวจสอบโมเดลล้มเหลว โปรดดาวน์โหลดอีกครั้ง</translation>
    </message>
    <message>
        <source>模型返回了空译文，未记录为成功翻译。</source>
        <translation>โมเดลส่งคืนคำแปลที่ว่างเปล่า จึงไม่บันทึกเป็นการแปลที่สำเร็จ</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>กำลังดาวน์โหลดอัปเดต…</translation>
    </message>
    <message>
        <source>正在下载模型…</source>
        <translation>กำลังดาวน์โหลดโมเดล…</translation>
    </message>
    <message>
        <source>正在从原应用获取文字</source>
        <translation>กำลังดึงข้อความจากแอปต้นทาง</translation>
    </message>
    <message>
        <source>正在准备翻译引擎</source>
        <translation>กำลังเตรียมเอนจินการแปล</translation>
    </message>
    <message>
        <source>正在准备语言资源并运行…</source>
        <translation>กำลังเตรียมทรัพยากรภาษาและเรียกใช้…</translation>
    </message>
    <message>
        <source>正在安装更新…</source>
        <translation>กำลังติดตั้งอัปเดต…</translation>
    </message>
    <message>
        <source>正在校验更新…</source>
        <translation>กำลังตรวจสอบความถูกต้องของอัปเดต…</translation>
    </message>
    <message>
        <source>正在校验模型…</source>
        <translation>กำลังตรวจสอบความถูกต้องของโมเดล…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>กำลังตรวจหาอัปเดต…</translation>
    </message>
    <message>
        <source>正在检查本机模型并翻译…</source>
        <translation>กำลังตรวจสอบโมเดลในเครื่องและแปล…</translation>
    </message>
    <message>
        <source>正在润色原文</source>
        <translation>กำลังเรียบเรียงข้อความต้นฉบับใหม่</translation>
    </message>
    <message>
        <source>正在生成译文</source>
        <translation>กำลังสร้างคำแปล</translation>
    </message>
    <message>
        <source>正在获取选中文字…</source>
        <translation>กำลังดึงข้อความที่เลือก…</translation>
    </message>
    <message>
        <source>正在识别文字</source>
        <translation>กำลังจดจำข้อความ</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>กำลังจดจำข้อความ…</translation>
    </message>
    <message>
        <source>正在读取原应用的选中文字…</source>
        <translation>กำลังอ่านข้อความที่เลือกในแอปต้นทาง…</translation>
    </message>
    <message>
        <source>正在读取选中文字…</source>
        <translation>กำลังอ่านข้อความที่เลือก…</translation>
    </message>
    <message>
        <source>正在读取选区</source>
        <translation>กำลังอ่านส่วนที่เลือก</translation>
    </message>
    <message>
        <source>此安装未附带 1.25-bit 轻量模型，只能使用 Q4 模型：下载或导入后，由系统的 llama-server（%@）运行。</source>
        <translation>การติดตั้งนี้ไม่มีโมเดลแบบเบา 1.25 บิต จึงเรียกใช้ได้เฉพาะโมเดล Q4 ซึ่งเมื่อดาวน์โหลดหรือนำเข้าแล้ว llama-server ของระบบ (%@) จะเป็นตัวเรียกใช้</translation>
    </message>
    <message>
        <source>此应用尚未开放所选的 Hy-MT2 目标语言。</source>
        <translation>แอปนี้ยังไม่รองรับภาษาปลายทาง Hy-MT2 ที่เลือก</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译屏幕区域”操作或命令 tolvi --translate-region 设置快捷键。</source>
        <translation>เดสก์ท็อปนี้ไม่มีปุ่มลัดส่วนกลางให้แอปใช้ โปรดกำหนดปุ่มลัดให้กับการกระทำ “แปลพื้นที่บนหน้าจอ” หรือคำสั่ง tolvi --translate-region ในการตั้งค่าแป้นพิมพ์ของเดสก์ท็อป</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。</source>
        <translation>เดสก์ท็อปนี้ไม่มีปุ่มลัดส่วนกลางให้แอปใช้ โปรดกำหนดปุ่มลัดให้กับการกระทำ “แปลข้อความที่เลือก” หรือคำสั่ง tolvi --translate-selection ในการตั้งค่าแป้นพิมพ์ของเดสก์ท็อป</translation>
    </message>
    <message>
        <source>此桌面不向应用提供屏幕截图，无法翻译屏幕区域。</source>
        <translation>เดสก์ท็อปนี้ไม่อนุญาตให้แอปจับภาพหน้าจอ จึงแปลพื้นที่บนหน้าจอไม่ได้</translation>
    </message>
    <message>
        <source>没有可读取的来源应用。请回到原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>ไม่มีแอปต้นทางให้อ่าน โปรดกลับไปที่แอป เลือกข้อความ แล้วคลิกไอคอน Tolvi ในถาดระบบบนแผง</translation>
    </message>
    <message>
        <source>没有识别出文字。</source>
        <translation>ไม่พบข้อความที่จดจำได้</translation>
    </message>
    <message>
        <source>没有读取到选中文字。此桌面不允许自动复制：请在支持辅助功能的应用中选中文字，或复制文字后在主窗口中翻译。</source>
        <translation>ไม่ได้อ่านข้อความที่เลือก เดสก์ท็อปนี้ไม่อนุญาตให้คัดลอกอัตโนมัติ โปรดเลือกข้อความในแอปที่รองรับการช่วยการเข้าถึง หรือคัดลอกข้อความแล้วแปลในหน้าต่างหลัก</translation>
    </message>
    <message>
        <source>没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。</source>
        <translation>ไม่ได้อ่านข้อความที่เลือก แอปอาจไม่เปิดเผยส่วนที่เลือก หรือไม่ตอบสนองต่อการคัดลอกอัตโนมัติ โปรดเลือกข้อความอีกครั้งแล้วลองใหม่</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>ฝรั่งเศส</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>โปแลนด์</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>เปอร์เซีย</translation>
    </message>
    <message>
        <source>泰卢固语</source>
        <translation>เตลูกู</translation>
    </message>
    <message>
        <source>泰米尔语</source>
        <translation>ทมิฬ</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>ไทย</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>สว่าง</translation>
    </message>
    <message>
        <source>润色目前支持中文和英文，请输入完整句子。</source>
        <translation>ขณะนี้การเรียบเรียงใหม่รองรับเฉพาะภาษาจีนและภาษาอังกฤษ โปรดป้อนประโยคที่สมบูรณ์</translation>
    </message>
    <message>
        <source>润色结果</source>
        <translation>ข้อความที่เรียบเรียงใหม่</translation>
    </message>
    <message>
        <source>润色风格</source>
        <translation>รูปแบบการเรียบเรียงใหม่</translation>
    </message>
    <message>
        <source>润色（实验性）</source>
        <translation>เรียบเรียงใหม่ (ทดลอง)</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>มืด</translation>
    </message>
    <message>
        <source>混元 Hy-MT2 · 本机模型</source>
        <translation>Hunyuan Hy-MT2 · โมเดลในเครื่อง</translation>
    </message>
    <message>
        <source>混元模型</source>
        <translation>โมเดล Hunyuan</translation>
    </message>
    <message>
        <source>混元模型已停止</source>
        <translation>โมเดล Hunyuan หยุดแล้ว</translation>
    </message>
    <message>
        <source>混元模型已启动</source>
        <translation>โมเดล Hunyuan เริ่มทำงานแล้ว</translation>
    </message>
    <message>
        <source>混元模型未就绪</source>
        <translation>โมเดล Hunyuan ยังไม่พร้อม</translation>
    </message>
    <message>
        <source>混元模型未运行</source>
        <translation>โมเดล Hunyuan ไม่ได้ทำงานอยู่</translation>
    </message>
    <message>
        <source>混元模型运行中</source>
        <translation>โมเดล Hunyuan กำลังทำงาน</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>เวอร์ชัน</translation>
    </message>
    <message>
        <source>版本与更新</source>
        <translation>เวอร์ชันและอัปเดต</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>ภาษาของอินเทอร์เฟซ</translation>
    </message>
    <message>
        <source>登录时启动应用</source>
        <translation>เปิดเมื่อเข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>ภาษาปลายทาง</translation>
    </message>
    <message>
        <source>目标语言已切换。</source>
        <translation>เปลี่ยนภาษาปลายทางแล้ว</translation>
    </message>
    <message>
        <source>离线桌面翻译。</source>
        <translation>การแปลบนเดสก์ท็อปแบบออฟไลน์</translation>
    </message>
    <message>
        <source>立即安装</source>
        <translation>ติดตั้งเลย</translation>
    </message>
    <message>
        <source>等待系统批准，请在登录项中允许此应用。</source>
        <translation>กำลังรอการอนุมัติจากระบบ โปรดอนุญาตแอปนี้ในรายการเข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>等待译文</source>
        <translation>กำลังรอคำแปล</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>จีน (ตัวย่อ)</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>จีน (ตัวเต็ม)</translation>
    </message>
    <message>
        <source>结果可能改变了原意，已拦截。请重试。</source>
        <translation>ผลลัพธ์อาจเปลี่ยนความหมายไป จึงถูกบล็อก โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>缅甸语</source>
        <translation>พม่า</translation>
    </message>
    <message>
        <source>编码失败：</source>
        <translation>เข้ารหัสไม่สำเร็จ: </translation>
    </message>
    <message>
        <source>编码失败：%@</source>
        <translation>เข้ารหัสไม่สำเร็จ: %@</translation>
    </message>
    <message>
        <source>缺少文字识别的语言数据。请安装 Debian 软件包 %@。</source>
        <translation>ไม่มีข้อมูลการจดจำข้อความของภาษานี้ โปรดติดตั้งแพ็กเกจ Debian %@</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>แปล</translation>
    </message>
    <message>
        <source>翻译完成。</source>
        <translation>แปลเสร็จแล้ว</translation>
    </message>
    <message>
        <source>翻译屏幕区域…</source>
        <translation>แปลพื้นที่บนหน้าจอ…</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>เอนจินการแปล</translation>
    </message>
    <message>
        <source>翻译窗口保持置顶</source>
        <translation>ให้หน้าต่างการแปลอยู่ด้านบนเสมอ</translation>
    </message>
    <message>
        <source>翻译设置已更改，请按当前设置重新翻译。</source>
        <translation>การตั้งค่าการแปลเปลี่ยนไปแล้ว โปรดแปลอีกครั้งด้วยการตั้งค่าปัจจุบัน</translation>
    </message>
    <message>
        <source>翻译选中文字</source>
        <translation>แปลข้อความที่เลือก</translation>
    </message>
    <message>
        <source>翻译选区</source>
        <translation>แปลส่วนที่เลือก</translation>
    </message>
    <message>
        <source>自动下载并安装更新</source>
        <translation>ดาวน์โหลดและติดตั้งอัปเดตโดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>ตรวจหาอัปเดตโดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>ตรวจจับโดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>ตรวจจับอัตโนมัติ</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>อังกฤษ</translation>
    </message>
    <message>
        <source>苹果内置翻译</source>
        <translation>การแปลออฟไลน์ของระบบ (Apertium)</translation>
    </message>
    <message>
        <source>苹果内置翻译 · 首次使用可能需要下载语言资源</source>
        <translation>การแปลออฟไลน์ของระบบ (Apertium) · คู่ภาษาติดตั้งเป็นแพ็กเกจของระบบ</translation>
    </message>
    <message>
        <source>苹果的语言选项来自本机系统；首次使用可能需要下载语言资源。混元的语言质量需按实际文本检查。</source>
        <translation>ภาษาของเอนจินระบบคือคู่ภาษา Apertium ที่ติดตั้งไว้ในคอมพิวเตอร์เครื่องนี้ โปรดตรวจสอบคุณภาพของ Hunyuan กับข้อความของคุณเอง</translation>
    </message>
    <message>
        <source>苹果翻译不支持此语言组合，或原文与目标语言相同。请调整语言设置。</source>
        <translation>การแปลของระบบ (Apertium) ไม่รองรับคู่ภาษานี้ หรือภาษาต้นทางและปลายทางเป็นภาษาเดียวกัน โปรดปรับการตั้งค่าภาษา</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>ดัตช์</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>ฟิลิปปินส์</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>โปรตุเกส</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>สเปน</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>การตั้งค่า…</translation>
    </message>
    <message>
        <source>识别已取消。</source>
        <translation>ยกเลิกการจดจำแล้ว</translation>
    </message>
    <message>
        <source>识别结果可能有误，请核对原文后点击翻译。</source>
        <translation>ข้อความที่จดจำได้อาจมีข้อผิดพลาด โปรดตรวจสอบ แล้วคลิก “แปล”</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>การวินิจฉัย</translation>
    </message>
    <message>
        <source>译为</source>
        <translation>แปลเป็น</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>คำแปล</translation>
    </message>
    <message>
        <source>译文将显示在这里</source>
        <translation>คำแปลจะแสดงที่นี่</translation>
    </message>
    <message>
        <source>请先下载 Hy-MT2 Q4 模型，再开始翻译。</source>
        <translation>ดาวน์โหลดโมเดล Hy-MT2 Q4 ก่อน แล้วจึงเริ่มแปล</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>เลือกข้อความในแอป แล้วคลิกไอคอน Tolvi ในถาดระบบบนแผง</translation>
    </message>
    <message>
        <source>请输入非空原文。</source>
        <translation>โปรดป้อนข้อความต้นฉบับ</translation>
    </message>
    <message>
        <source>请输入非空文本，并至少运行一次。</source>
        <translation>ป้อนข้อความและเรียกใช้อย่างน้อยหนึ่งครั้ง</translation>
    </message>
    <message>
        <source>读取已取消。</source>
        <translation>ยกเลิกการอ่านแล้ว</translation>
    </message>
    <message>
        <source>读取期间来源应用或剪贴板发生变化，已停止读取。请回到原应用重新选中文字。</source>
        <translation>แอปต้นทางหรือคลิปบอร์ดเปลี่ยนไประหว่างการอ่าน จึงหยุดอ่าน โปรดกลับไปที่แอปแล้วเลือกข้อความอีกครั้ง</translation>
    </message>
    <message>
        <source>读取选区后自动翻译</source>
        <translation>แปลโดยอัตโนมัติหลังจากอ่านส่วนที่เลือก</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>เวียดนาม</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>ระบบ</translation>
    </message>
    <message>
        <source>跳过此版本</source>
        <translation>ข้ามเวอร์ชันนี้</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>อัปเดตซอฟต์แวร์</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>การช่วยการเข้าถึง</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>อินพุต</translation>
    </message>
    <message>
        <source>运行失败：</source>
        <translation>เรียกใช้ไม่สำเร็จ: </translation>
    </message>
    <message>
        <source>运行失败：%@</source>
        <translation>เรียกใช้ไม่สำเร็จ: %@</translation>
    </message>
    <message>
        <source>退出 Tolvi</source>
        <translation>ออกจาก Tolvi</translation>
    </message>
    <message>
        <source>选中的原文</source>
        <translation>ข้อความที่เลือก</translation>
    </message>
    <message>
        <source>选区已读取，点击翻译开始。</source>
        <translation>อ่านส่วนที่เลือกแล้ว คลิก “แปล” เพื่อเริ่ม</translation>
    </message>
    <message>
        <source>选区翻译</source>
        <translation>การแปลส่วนที่เลือก</translation>
    </message>
    <message>
        <source>选区翻译快捷键</source>
        <translation>ปุ่มลัดสำหรับแปลส่วนที่เลือก</translation>
    </message>
    <message>
        <source>重新启动 Tolvi 后即可使用新版本。</source>
        <translation>รีสตาร์ท Tolvi เพื่อใช้เวอร์ชันใหม่</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>ตรวจสอบอีกครั้ง</translation>
    </message>
    <message>
        <source>重新检测权限</source>
        <translation>ตรวจสอบสิทธิ์อีกครั้ง</translation>
    </message>
    <message>
        <source>重新读取选区</source>
        <translation>อ่านส่วนที่เลือกอีกครั้ง</translation>
    </message>
    <message>
        <source>重新选择屏幕区域</source>
        <translation>เลือกพื้นที่ใหม่</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>อาหรับ</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>นโยบายความเป็นส่วนตัว</translation>
    </message>
    <message>
        <source>需要辅助功能权限。请点“打开辅助功能设置”，在系统设置中启用 Tolvi，然后回原应用重新选中文字。</source>
        <translation>ต้องมีสิทธิ์การช่วยการเข้าถึง คลิก “เปิดการตั้งค่าการช่วยการเข้าถึง” เปิดใช้เทคโนโลยีช่วยเหลือสำหรับ Tolvi แล้วกลับไปที่แอปและเลือกข้อความอีกครั้ง</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>เกาหลี</translation>
    </message>
    <message>
        <source>首次使用需要下载。完成后可离线翻译，测试时模型运行内存约 2.5 GB，实际用量可能变化。</source>
        <translation>การใช้งานครั้งแรกต้องดาวน์โหลดก่อน หลังจากนั้นคุณจะแปลแบบออฟไลน์ได้ ในการทดสอบ โมเดลใช้หน่วยความจำประมาณ 2.5 GB การใช้งานจริงอาจแตกต่างกันไป</translation>
    </message>
    <message>
        <source>马拉地语</source>
        <translation>มราฐี</translation>
    </message>
    <message>
        <source>马来语</source>
        <translation>มาเลย์</translation>
    </message>
    <message>
        <source>高棉语</source>
        <translation>เขมร</translation>
    </message>
    <message>
        <source>默认关闭。开启后，仅发送崩溃类型、App 与 macOS 版本、芯片架构及应用代码堆栈位置。</source>
        <translation>ปิดอยู่ตามค่าเริ่มต้น เมื่อเปิด ระบบจะส่งเฉพาะประเภทของข้อขัดข้อง เวอร์ชันของแอปและ Linux สถาปัตยกรรม CPU และตำแหน่งในสแต็กโค้ดของแอปเท่านั้น</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>เอนจินเริ่มต้น</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再按 %@。</source>
        <translation>เลือกข้อความในแอป แล้วกด %@</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再从主窗口的“翻译”菜单选择“翻译选中文字”。</source>
        <translation>เลือกข้อความในแอป แล้วเลือก “แปลข้อความที่เลือก” จากเมนู “แปล” ในหน้าต่างหลัก</translation>
    </message>
    <message>
        <source>另一个 Tolvi 正在下载这个模型。</source>
        <translation>Tolvi อีกตัวหนึ่งกำลังดาวน์โหลดโมเดลนี้อยู่</translation>
    </message>
    <message>
        <source>下载中断：连接长时间没有收到数据。已下载的部分已保留，可继续下载。</source>
        <translation>การดาวน์โหลดหยุดชะงัก: ไม่มีข้อมูลเข้ามาเป็นเวลานาน ส่วนที่ดาวน์โหลดแล้วถูกเก็บไว้ คุณดาวน์โหลดต่อได้</translation>
    </message>
    <message>
        <source>下载中断。已下载的部分已保留，可继续下载。</source>
        <translation>การดาวน์โหลดถูกขัดจังหวะ ส่วนที่ดาวน์โหลดแล้วถูกเก็บไว้ คุณดาวน์โหลดต่อได้</translation>
    </message>
    <message>
        <source>下载已暂停，已下载的部分已保留，可继续下载。</source>
        <translation>หยุดการดาวน์โหลดชั่วคราวแล้ว ส่วนที่ดาวน์โหลดแล้วถูกเก็บไว้ คุณดาวน์โหลดต่อได้</translation>
    </message>
    <message>
        <source>继续下载（已下载 %@）</source>
        <translation>ดาวน์โหลดต่อ (ดาวน์โหลดแล้ว %@)</translation>
    </message>
    <message>
        <source>删除已下载的部分</source>
        <translation>ลบส่วนที่ดาวน์โหลดแล้ว</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余不到 1 分钟</source>
        <translation>%@/วินาที · เหลือไม่ถึง 1 นาที</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余约 %lld 分钟</source>
        <translation>%@/วินาที · เหลือประมาณ %lld นาที</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：请先下载或导入 Hy-MT2 Q4 模型。</source>
        <translation>การเรียบเรียงใหม่ต้องใช้โมเดลในเครื่องที่ทำงานได้: ดาวน์โหลดหรือนำเข้าโมเดล Hy-MT2 Q4 ก่อน</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：此安装未附带本地运行时，也没有找到系统的 llama-server（%@）。</source>
        <translation>การเรียบเรียงใหม่ต้องใช้โมเดลในเครื่องที่ทำงานได้: การติดตั้งนี้ไม่มีรันไทม์ในเครื่อง และไม่พบ llama-server ของระบบ (%@)</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。</source>
        <translation>เดสก์ท็อป (หรือแอปอื่น) ใช้ Ctrl+Alt+T อยู่แล้ว เดสก์ท็อปหลายแบบใช้ปุ่มนี้เปิดเทอร์มินัล โปรดเลือก Ctrl+Alt+เว้นวรรค แทน</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。</source>
        <translation>เดสก์ท็อป (หรือแอปอื่น) ใช้ Ctrl+Alt+เว้นวรรค อยู่แล้ว โปรดเลือก Ctrl+Alt+T แทน</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。下载 Hy-MT2 Q4 模型后，可用本地模型翻译：</source>
        <translation>การแปลออฟไลน์ของระบบ (Apertium) ไม่รองรับภาษาที่เลือก ดาวน์โหลดโมเดล Hy-MT2 Q4 เพื่อแปลด้วยโมเดลในเครื่อง:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。本地模型 Hy-MT2 Q4 可以翻译：</source>
        <translation>การแปลออฟไลน์ของระบบ (Apertium) ไม่รองรับภาษาที่เลือก โมเดลในเครื่อง Hy-MT2 Q4 แปลได้:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。请选择它支持的语言：</source>
        <translation>การแปลออฟไลน์ของระบบ (Apertium) ไม่รองรับภาษาที่เลือก เลือกภาษาที่รองรับ:</translation>
    </message>
    <message>
        <source>改用本地模型翻译</source>
        <translation>แปลด้วยโมเดลในเครื่อง</translation>
    </message>
</context>
</TS>
