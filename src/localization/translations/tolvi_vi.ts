<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>Localizable</name>
    <message>
        <source> · 系统选区</source>
        <translation> · Vùng chọn của hệ thống</translation>
    </message>
    <message>
        <source> · 自动复制选区（已更新剪贴板）</source>
        <translation> · Đã tự động sao chép vùng chọn (bảng nhớ tạm đã được cập nhật)</translation>
    </message>
    <message>
        <source>%.0f 毫秒</source>
        <translation>%.0f ms</translation>
    </message>
    <message>
        <source>%@ · 系统选区</source>
        <translation>%@ · Vùng chọn của hệ thống</translation>
    </message>
    <message>
        <source>%@ · 自动复制选区（已更新剪贴板）</source>
        <translation>%@ · Đã tự động sao chép vùng chọn (bảng nhớ tạm đã được cập nhật)</translation>
    </message>
    <message>
        <source>%@（此安装未附带）</source>
        <translation>%@ (không có trong bản cài đặt này)</translation>
    </message>
    <message>
        <source>%ld 秒</source>
        <translation>%ld giây</translation>
    </message>
    <message>
        <source>%lld pt</source>
        <translation>%lld pt</translation>
    </message>
    <message>
        <source>1. 打开系统设置的“辅助功能”页面。
2. 找到 Tolvi，打开右侧开关。
3. 若列表没有此应用，点击“＋”添加当前应用。</source>
        <translation>1. Mở trang Trợ năng trong phần cài đặt của hệ thống.
2. Bật công nghệ hỗ trợ để Tolvi có thể đọc văn bản đã chọn.
3. Nếu Tolvi vẫn không đọc được văn bản, hãy đăng xuất rồi đăng nhập lại.</translation>
    </message>
    <message>
        <source>Another Tolvi instance is using the local model. Quit it and retry.</source>
        <translation>Một tiến trình Tolvi khác đang sử dụng mô hình cục bộ. Hãy thoát tiến trình đó rồi thử lại.</translation>
    </message>
    <message>
        <source>Cannot check the local model port.</source>
        <translation>Không thể kiểm tra cổng của mô hình cục bộ.</translation>
    </message>
    <message>
        <source>Cannot generate local runtime credentials.</source>
        <translation>Không thể tạo thông tin xác thực cho môi trường chạy cục bộ.</translation>
    </message>
    <message>
        <source>Cannot open the local runtime lock.</source>
        <translation>Không thể mở tệp khóa của môi trường chạy cục bộ.</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Thân mật</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Trang trọng</translation>
    </message>
    <message>
        <source>JSON 已导出。</source>
        <translation>Đã xuất JSON.</translation>
    </message>
    <message>
        <source>Local Hy-MT2 is not ready. Open Settings and start the local model.</source>
        <translation>Hy-MT2 cục bộ chưa sẵn sàng. Hãy mở Cài đặt và khởi động mô hình cục bộ.</translation>
    </message>
    <message>
        <source>Local model did not become ready within 120 seconds.</source>
        <translation>Mô hình cục bộ không sẵn sàng trong vòng 120 giây.</translation>
    </message>
    <message>
        <source>Local model did not stop. Quit Tolvi and try again.</source>
        <translation>Mô hình cục bộ không dừng. Hãy thoát Tolvi rồi thử lại.</translation>
    </message>
    <message>
        <source>Local model exited during startup. See hymt-server.log in Tolvi's data folder.</source>
        <translation>Mô hình cục bộ đã thoát trong khi khởi động. Xem tệp hymt-server.log trong thư mục dữ liệu của Tolvi.</translation>
    </message>
    <message>
        <source>Packaged runtime signature verification failed. Please reinstall Tolvi.</source>
        <translation>Xác minh chữ ký của môi trường chạy đi kèm không thành công. Vui lòng cài đặt lại Tolvi.</translation>
    </message>
    <message>
        <source>Packaged runtime verification failed. Please reinstall Tolvi.</source>
        <translation>Xác minh môi trường chạy đi kèm không thành công. Vui lòng cài đặt lại Tolvi.</translation>
    </message>
    <message>
        <source>Proofreading</source>
        <translation>Hiệu đính</translation>
    </message>
    <message>
        <source>Selected model is missing or failed checksum verification</source>
        <translation>Không tìm thấy mô hình đã chọn hoặc mô hình không vượt qua bước xác minh tổng kiểm</translation>
    </message>
    <message>
        <source>The light model comes only with a packaged local runtime, which this installation does not have. Choose the Q4 model.</source>
        <translation>Mô hình nhẹ chỉ đi kèm với môi trường chạy cục bộ được đóng gói sẵn, nhưng bản cài đặt này không có môi trường đó. Hãy chọn mô hình Q4.</translation>
    </message>
    <message>
        <source>The local model port is in use. Stop the other local model service and retry.</source>
        <translation>Cổng của mô hình cục bộ đang được sử dụng. Hãy dừng dịch vụ mô hình cục bộ khác rồi thử lại.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已下载并通过校验。</source>
        <translation>Đã tải xuống và xác minh Tolvi %@.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已可用，当前版本为 %@。</source>
        <translation>Đã có Tolvi %@; bạn đang dùng phiên bản %@.</translation>
    </message>
    <message>
        <source>Tolvi %@ 是目前的最新版本。</source>
        <translation>Tolvi %@ là phiên bản mới nhất hiện có.</translation>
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
        <translation>Ctrl+Alt+Dấu cách</translation>
    </message>
    <message>
        <source>⌃⌥T</source>
        <translation>Ctrl+Alt+T</translation>
    </message>
    <message>
        <source>下载已取消，可重新下载。</source>
        <translation>Đã hủy tải xuống. Bạn có thể tải xuống lại.</translation>
    </message>
    <message>
        <source>下载模型（1.13 GB）</source>
        <translation>Tải xuống mô hình (1,13 GB)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Tiếng Trung</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Chủ đề</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Tiếng Ukraina</translation>
    </message>
    <message>
        <source>乌尔都语</source>
        <translation>Tiếng Urdu</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>Hoán đổi ngôn ngữ</translation>
    </message>
    <message>
        <source>以后</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>以后提醒我</source>
        <translation>Nhắc tôi sau</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Tiếng Nga</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>关于 Tolvi</source>
        <translation>Giới thiệu về Tolvi</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>准备好后可断网验证。首次使用可能需要下载语言资源。</source>
        <translation>Khi đã sẵn sàng, bạn có thể kiểm tra mà không cần kết nối mạng. Lần sử dụng đầu tiên có thể cần tải xuống tài nguyên ngôn ngữ.</translation>
    </message>
    <message>
        <source>刷新列表</source>
        <translation>Làm mới danh sách</translation>
    </message>
    <message>
        <source>匿名崩溃报告（可选）</source>
        <translation>Báo cáo sự cố ẩn danh (tùy chọn)</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Tiếng Hindi</translation>
    </message>
    <message>
        <source>印尼语</source>
        <translation>Tiếng Indonesia</translation>
    </message>
    <message>
        <source>原始权重（保留）</source>
        <translation>Trọng số gốc (được giữ lại)</translation>
    </message>
    <message>
        <source>原应用</source>
        <translation>Ứng dụng nguồn</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>Văn bản gốc</translation>
    </message>
    <message>
        <source>原文与译文字号</source>
        <translation>Cỡ chữ</translation>
    </message>
    <message>
        <source>原文语言</source>
        <translation>Ngôn ngữ nguồn</translation>
    </message>
    <message>
        <source>原文语言和目标语言相同，请选择不同的目标语言。</source>
        <translation>Ngôn ngữ nguồn và ngôn ngữ đích giống nhau. Hãy chọn một ngôn ngữ đích khác.</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Đã có phiên bản mới của Tolvi</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>Hủy tải xuống</translation>
    </message>
    <message>
        <source>古吉拉特语</source>
        <translation>Tiếng Gujarati</translation>
    </message>
    <message>
        <source>可用，未使用</source>
        <translation>Có sẵn, chưa dùng</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>图片 · 识别语言：%@</source>
        <translation>Hình ảnh · Ngôn ngữ nhận dạng: %@</translation>
    </message>
    <message>
        <source>图片太大，无法识别。</source>
        <translation>Hình ảnh quá lớn để nhận dạng.</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Tiếng Thổ Nhĩ Kỳ</translation>
    </message>
    <message>
        <source>在 Finder 中显示模型</source>
        <translation>Hiện mô hình trong trình quản lý tệp</translation>
    </message>
    <message>
        <source>在原应用选中文字后按快捷键，即可打开翻译窗口。</source>
        <translation>Chọn văn bản trong ứng dụng bất kỳ rồi nhấn phím tắt để mở cửa sổ dịch.</translation>
    </message>
    <message>
        <source>在浏览器中查看发布说明</source>
        <translation>Xem ghi chú phát hành trong trình duyệt</translation>
    </message>
    <message>
        <source>复制润色结果</source>
        <translation>Sao chép văn bản đã diễn đạt lại</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>Sao chép bản dịch</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Giao diện</translation>
    </message>
    <message>
        <source>好</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>孟加拉语</source>
        <translation>Tiếng Bengal</translation>
    </message>
    <message>
        <source>安装更新</source>
        <translation>Cài đặt bản cập nhật</translation>
    </message>
    <message>
        <source>完成 %ld 条测量。导出 JSON 可查看每条原文和译文。</source>
        <translation>Đã hoàn tất %ld phép đo. Hãy xuất JSON để xem từng văn bản gốc và bản dịch.</translation>
    </message>
    <message>
        <source>实验性润色：使用 Hy-MT2，请检查原意。</source>
        <translation>Tính năng diễn đạt lại thử nghiệm bằng Hy-MT2. Hãy kiểm tra để bảo đảm ý nghĩa không bị thay đổi.</translation>
    </message>
    <message>
        <source>密码输入框中的内容不读取。</source>
        <translation>Văn bản trong ô mật khẩu không bao giờ được đọc.</translation>
    </message>
    <message>
        <source>导入模型…</source>
        <translation>Nhập mô hình…</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>Xuất JSON</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>Xuất không thành công: </translation>
    </message>
    <message>
        <source>导出失败：%@</source>
        <translation>Xuất không thành công: %@</translation>
    </message>
    <message>
        <source>将 GGUF 模型拖到这里</source>
        <translation>Thả mô hình GGUF vào đây</translation>
    </message>
    <message>
        <source>尚未授权</source>
        <translation>Chưa được cấp</translation>
    </message>
    <message>
        <source>尚未检测</source>
        <translation>Chưa kiểm tra</translation>
    </message>
    <message>
        <source>屏幕区域 · 识别语言：%@</source>
        <translation>Vùng màn hình · Ngôn ngữ nhận dạng: %@</translation>
    </message>
    <message>
        <source>屏幕区域翻译快捷键</source>
        <translation>Phím tắt dịch vùng màn hình</translation>
    </message>
    <message>
        <source>已导入，尚未接入运行时</source>
        <translation>Đã nhập, môi trường chạy chưa sử dụng</translation>
    </message>
    <message>
        <source>已找到本地模型，启用时会校验。</source>
        <translation>Đã tìm thấy mô hình cục bộ. Mô hình sẽ được xác minh khi khởi động.</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>Đã cấp</translation>
    </message>
    <message>
        <source>已是最新版本</source>
        <translation>Bạn đang dùng phiên bản mới nhất</translation>
    </message>
    <message>
        <source>希伯来语</source>
        <translation>Tiếng Do Thái</translation>
    </message>
    <message>
        <source>帮助与隐私</source>
        <translation>Trợ giúp và quyền riêng tư</translation>
    </message>
    <message>
        <source>应用更新渠道尚未配置；当前使用本机编译版本。</source>
        <translation>Chưa cấu hình kênh cập nhật; đây là phiên bản được biên dịch cục bộ.</translation>
    </message>
    <message>
        <source>开启前此提示会一直保留；授权后自动检测。</source>
        <translation>Thông báo này sẽ hiển thị cho đến khi quyền truy cập được cấp; trạng thái sẽ được tự động kiểm tra lại.</translation>
    </message>
    <message>
        <source>开启辅助功能，才能翻译其他应用的选中文字</source>
        <translation>Bật trợ năng để dịch văn bản được chọn trong các ứng dụng khác</translation>
    </message>
    <message>
        <source>引擎返回了空译文，未生成成功报告。</source>
        <translation>Công cụ dịch trả về bản dịch trống. Không có báo cáo thành công nào được tạo.</translation>
    </message>
    <message>
        <source>当前使用</source>
        <translation>Đang dùng</translation>
    </message>
    <message>
        <source>当前语言不可用</source>
        <translation>Ngôn ngữ hiện tại không khả dụng</translation>
    </message>
    <message>
        <source>待发送报告超过 7 天后，会在应用下次处理报告时丢弃；关闭后取消发送并删除待发送报告，已送达的报告无法撤回。网络服务会处理 IP 地址，但不会将其存入报告或访问日志。</source>
        <translation>Các báo cáo đang chờ quá 7 ngày sẽ bị loại bỏ vào lần tới ứng dụng xử lý báo cáo. Tắt tùy chọn này sẽ hủy việc gửi và xóa các báo cáo đang chờ; không thể thu hồi các báo cáo đã gửi đi. Dịch vụ mạng có xử lý địa chỉ IP nhưng không lưu địa chỉ này trong báo cáo hay nhật ký truy cập.</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Tiếng Đức</translation>
    </message>
    <message>
        <source>快捷键可能被其他应用占用（%ld），请换一个。</source>
        <translation>Phím tắt này có thể đang được một ứng dụng khác sử dụng (%ld). Hãy chọn phím tắt khác.</translation>
    </message>
    <message>
        <source>快捷键监听不可用。</source>
        <translation>Phím tắt không khả dụng.</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Tiếng Ý</translation>
    </message>
    <message>
        <source>打开辅助功能设置</source>
        <translation>Mở cài đặt trợ năng</translation>
    </message>
    <message>
        <source>报告发送已关闭，但无法删除本地待发送报告。请检查本机文件权限后重启应用重试。</source>
        <translation>Đã tắt gửi báo cáo nhưng không thể xóa các báo cáo cục bộ đang chờ. Hãy kiểm tra quyền truy cập tệp, sau đó khởi động lại ứng dụng và thử lại.</translation>
    </message>
    <message>
        <source>报告绝不包含原文、译文、选中的文字、剪贴板内容、电子邮件地址、设备标识符、用户名或文件路径。</source>
        <translation>Báo cáo không bao giờ chứa văn bản gốc, bản dịch, văn bản đã chọn, nội dung bảng nhớ tạm, địa chỉ email, mã định danh thiết bị, tên người dùng hay đường dẫn tệp.</translation>
    </message>
    <message>
        <source>拖动鼠标框选要翻译的文字 · Enter 选择整个屏幕 · Esc 取消</source>
        <translation>Kéo qua văn bản cần dịch · Enter: toàn màn hình · Esc: hủy</translation>
    </message>
    <message>
        <source>按快捷键后拖动鼠标框选屏幕上的文字，即可识别并翻译，适用于图片和无法选中的文字。</source>
        <translation>Nhấn phím tắt, rồi kéo chuột qua văn bản trên màn hình để nhận dạng và dịch: dành cho hình ảnh và văn bản không chọn được.</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Tiếng Séc</translation>
    </message>
    <message>
        <source>操作与启动</source>
        <translation>Hành vi và khởi động</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>Thao tác không thành công</translation>
    </message>
    <message>
        <source>文字已识别，点击翻译开始。</source>
        <translation>Đã nhận dạng văn bản. Nhấp vào “Dịch” để bắt đầu.</translation>
    </message>
    <message>
        <source>文字识别引擎无法加载语言数据。请重新安装 tesseract-ocr 的语言数据软件包。</source>
        <translation>Công cụ nhận dạng văn bản không tải được dữ liệu ngôn ngữ. Hãy cài đặt lại các gói dữ liệu ngôn ngữ của tesseract-ocr.</translation>
    </message>
    <message>
        <source>文字识别超时。请选择较小的区域后再试。</source>
        <translation>Nhận dạng văn bản mất quá nhiều thời gian. Hãy chọn một vùng nhỏ hơn rồi thử lại.</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>Không thể chụp màn hình.</translation>
    </message>
    <message>
        <source>无法更改登录启动：</source>
        <translation>Không thể thay đổi tùy chọn khởi chạy khi đăng nhập: </translation>
    </message>
    <message>
        <source>无法更改登录启动：%@</source>
        <translation>Không thể thay đổi tùy chọn khởi chạy khi đăng nhập: %@</translation>
    </message>
    <message>
        <source>无法保存设置：</source>
        <translation>Không thể lưu cài đặt: </translation>
    </message>
    <message>
        <source>无法保存设置：%@</source>
        <translation>Không thể lưu cài đặt: %@</translation>
    </message>
    <message>
        <source>无法监听快捷键（%ld）。</source>
        <translation>Không thể lắng nghe phím tắt (%ld).</translation>
    </message>
    <message>
        <source>无法读取这张图片。</source>
        <translation>Không thể đọc hình ảnh này.</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Tiếng Nhật</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>Hiện cửa sổ chính</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Cập nhật không thành công</translation>
    </message>
    <message>
        <source>更新已交给系统的软件安装程序。</source>
        <translation>Bản cập nhật đã được chuyển cho trình cài đặt phần mềm của hệ thống.</translation>
    </message>
    <message>
        <source>更新已准备好安装</source>
        <translation>Sẵn sàng cài đặt</translation>
    </message>
    <message>
        <source>更新已安装</source>
        <translation>Đã cài đặt bản cập nhật</translation>
    </message>
    <message>
        <source>本地存在同名模型，请移走后重试下载。</source>
        <translation>Đã có một mô hình cùng tên. Hãy di chuyển mô hình đó sang chỗ khác rồi tải xuống lại.</translation>
    </message>
    <message>
        <source>本地模型</source>
        <translation>Mô hình cục bộ</translation>
    </message>
    <message>
        <source>本机推理服务返回 HTTP %ld，未生成成功报告。</source>
        <translation>Dịch vụ suy luận cục bộ trả về HTTP %ld. Không có báo cáo thành công nào được tạo.</translation>
    </message>
    <message>
        <source>本机服务的模型与 所选 Hy-MT2 模型不符，已停止翻译。</source>
        <translation>Dịch vụ cục bộ đang chạy một mô hình khác với mô hình Hy-MT2 đã chọn. Đã dừng dịch.</translation>
    </message>
    <message>
        <source>本机离线识别，图像不会离开这台电脑</source>
        <translation>Nhận dạng ngoại tuyến; hình ảnh không bao giờ rời khỏi máy tính này</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Quyền</translation>
    </message>
    <message>
        <source>查看模型文件</source>
        <translation>Hiện tệp mô hình</translation>
    </message>
    <message>
        <source>校验失败：请将这个模型文件移出模型文件夹，刷新后重新下载。</source>
        <translation>Xác minh không thành công: hãy di chuyển tệp mô hình này ra khỏi thư mục mô hình, làm mới rồi tải xuống lại.</translation>
    </message>
    <message>
        <source>桌面已绑定：%@</source>
        <translation>Hệ thống đã gán: %@</translation>
    </message>
    <message>
        <source>桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。</source>
        <translation>Hệ thống đã từ chối chụp màn hình. Hãy cho phép Tolvi chụp màn hình trong phần cài đặt quyền riêng tư của hệ thống, rồi thử lại.</translation>
    </message>
    <message>
        <source>桌面未绑定快捷键。请重新选择快捷键，或在桌面的键盘设置中设置。</source>
        <translation>Hệ thống chưa gán phím tắt. Hãy chọn lại phím tắt hoặc gán phím tắt trong phần cài đặt bàn phím của hệ thống.</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>Kiểm tra bản cập nhật…</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>Kiểm tra</translation>
    </message>
    <message>
        <source>模型下载失败，请检查网络后重试。</source>
        <translation>Không tải xuống được mô hình. Hãy kiểm tra kết nối mạng rồi thử lại.</translation>
    </message>
    <message>
        <source>模型已下载，可开始翻译。</source>
        <translation>Đã tải xuống mô hình. Bạn có thể bắt đầu dịch.</translation>
    </message>
    <message>
        <source>模型文件大小不正确，请重新下载。</source>
        <translation>Tệp mô hình có kích thước không đúng. Hãy tải xuống lại.</translation>
    </message>
    <message>
        <source>模型文件约 %@；运行内存另计。登录启动应用不会自动启动模型服务。</source>
        <translation>Tệp mô hình có dung lượng khoảng %@; ngoài ra còn cần thêm bộ nhớ để chạy. Khởi chạy ứng dụng khi đăng nhập sẽ không khởi động dịch vụ mô hình.</translation>
    </message>
    <message>
        <source>模型更新需验证新权重和推理运行时的兼容性，当前固定使用已验证的 %@ 版本。</source>
        <translation>Để cập nhật mô hình, cần xác minh trọng số mới với môi trường chạy suy luận; hiện tại sẽ dùng phiên bản %@ đã được xác minh.</translation>
    </message>
    <message>
        <source>模型未正常结束输出，可能达到长度限制；未记录为成功翻译。</source>
        <translation>Mô hình không kết thúc đầu ra bình thường, có thể do đã đạt giới hạn độ dài. Không được ghi nhận là bản dịch thành công.</translation>
    </message>
    <message>
        <source>模型校验失败，请重新下载。</source>
        <translation>Xác minh mô hình không thành công. Hãy tải xuống lại.</translation>
    </message>
    <message>
        <source>模型返回了空译文，未记录为成功翻译。</source>
        <translation>Mô hình trả về bản dịch trống. Không được ghi nhận là bản dịch thành công.</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>Đang tải xuống bản cập nhật…</translation>
    </message>
    <message>
        <source>正在下载模型…</source>
        <translation>Đang tải xuống mô hình…</translation>
    </message>
    <message>
        <source>正在从原应用获取文字</source>
        <translation>Đang lấy văn bản từ ứng dụng nguồn</translation>
    </message>
    <message>
        <source>正在准备翻译引擎</source>
        <translation>Đang chuẩn bị công cụ dịch</translation>
    </message>
    <message>
        <source>正在准备语言资源并运行…</source>
        <translation>Đang chuẩn bị tài nguyên ngôn ngữ và chạy…</translation>
    </message>
    <message>
        <source>正在安装更新…</source>
        <translation>Đang cài đặt bản cập nhật…</translation>
    </message>
    <message>
        <source>正在校验更新…</source>
        <translation>Đang xác minh bản cập nhật…</translation>
    </message>
    <message>
        <source>正在校验模型…</source>
        <translation>Đang xác minh mô hình…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>Đang kiểm tra bản cập nhật…</translation>
    </message>
    <message>
        <source>正在检查本机模型并翻译…</source>
        <translation>Đang kiểm tra mô hình cục bộ và dịch…</translation>
    </message>
    <message>
        <source>正在润色原文</source>
        <translation>Đang diễn đạt lại văn bản gốc</translation>
    </message>
    <message>
        <source>正在生成译文</source>
        <translation>Đang tạo bản dịch</translation>
    </message>
    <message>
        <source>正在获取选中文字…</source>
        <translation>Đang lấy văn bản đã chọn…</translation>
    </message>
    <message>
        <source>正在识别文字</source>
        <translation>Đang nhận dạng văn bản</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>Đang nhận dạng văn bản…</translation>
    </message>
    <message>
        <source>正在读取原应用的选中文字…</source>
        <translation>Đang đọc văn bản được chọn trong ứng dụng nguồn…</translation>
    </message>
    <message>
        <source>正在读取选中文字…</source>
        <translation>Đang đọc văn bản đã chọn…</translation>
    </message>
    <message>
        <source>正在读取选区</source>
        <translation>Đang đọc vùng chọn</translation>
    </message>
    <message>
        <source>此安装未附带 1.25-bit 轻量模型，只能使用 Q4 模型：下载或导入后，由系统的 llama-server（%@）运行。</source>
        <translation>Bản cài đặt này không có mô hình nhẹ 1,25 bit nên chỉ có thể chạy mô hình Q4: sau khi được tải xuống hoặc nhập, mô hình sẽ do llama-server của hệ thống (%@) chạy.</translation>
    </message>
    <message>
        <source>此应用尚未开放所选的 Hy-MT2 目标语言。</source>
        <translation>Ứng dụng này chưa hỗ trợ ngôn ngữ đích Hy-MT2 đã chọn.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译屏幕区域”操作或命令 tolvi --translate-region 设置快捷键。</source>
        <translation>Hệ thống này không cung cấp phím tắt toàn cục cho ứng dụng. Trong phần cài đặt bàn phím của hệ thống, hãy gán phím tắt cho thao tác “Dịch một vùng trên màn hình” hoặc cho lệnh tolvi --translate-region.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。</source>
        <translation>Hệ thống này không cung cấp phím tắt toàn cục cho ứng dụng. Trong phần cài đặt bàn phím của hệ thống, hãy gán phím tắt cho thao tác “Dịch văn bản đã chọn” hoặc cho lệnh tolvi --translate-selection.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供屏幕截图，无法翻译屏幕区域。</source>
        <translation>Hệ thống này không cho phép ứng dụng chụp màn hình, nên không thể dịch một vùng trên màn hình.</translation>
    </message>
    <message>
        <source>没有可读取的来源应用。请回到原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>Không có ứng dụng nguồn để đọc. Hãy quay lại ứng dụng, chọn văn bản rồi nhấp vào biểu tượng Tolvi trong khay hệ thống.</translation>
    </message>
    <message>
        <source>没有识别出文字。</source>
        <translation>Không nhận dạng được văn bản nào.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。此桌面不允许自动复制：请在支持辅助功能的应用中选中文字，或复制文字后在主窗口中翻译。</source>
        <translation>Không đọc được văn bản đã chọn. Hệ thống này không cho phép tự động sao chép: hãy chọn văn bản trong một ứng dụng có hỗ trợ trợ năng, hoặc sao chép văn bản rồi dịch trong cửa sổ chính.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。</source>
        <translation>Không đọc được văn bản đã chọn. Ứng dụng có thể không cung cấp vùng chọn hoặc không phản hồi việc sao chép tự động. Hãy chọn lại văn bản và thử lại.</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Tiếng Pháp</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Tiếng Ba Lan</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Tiếng Ba Tư</translation>
    </message>
    <message>
        <source>泰卢固语</source>
        <translation>Tiếng Telugu</translation>
    </message>
    <message>
        <source>泰米尔语</source>
        <translation>Tiếng Tamil</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Tiếng Thái</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Sáng</translation>
    </message>
    <message>
        <source>润色目前支持中文和英文，请输入完整句子。</source>
        <translation>Tính năng diễn đạt lại hiện chỉ hỗ trợ tiếng Trung và tiếng Anh. Vui lòng nhập câu hoàn chỉnh.</translation>
    </message>
    <message>
        <source>润色结果</source>
        <translation>Văn bản đã diễn đạt lại</translation>
    </message>
    <message>
        <source>润色风格</source>
        <translation>Phong cách diễn đạt lại</translation>
    </message>
    <message>
        <source>润色（实验性）</source>
        <translation>Diễn đạt lại (thử nghiệm)</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Tối</translation>
    </message>
    <message>
        <source>混元 Hy-MT2 · 本机模型</source>
        <translation>Hunyuan Hy-MT2 · Mô hình cục bộ</translation>
    </message>
    <message>
        <source>混元模型</source>
        <translation>Mô hình Hunyuan</translation>
    </message>
    <message>
        <source>混元模型已停止</source>
        <translation>Mô hình Hunyuan đã dừng</translation>
    </message>
    <message>
        <source>混元模型已启动</source>
        <translation>Mô hình Hunyuan đã khởi động</translation>
    </message>
    <message>
        <source>混元模型未就绪</source>
        <translation>Mô hình Hunyuan chưa sẵn sàng</translation>
    </message>
    <message>
        <source>混元模型未运行</source>
        <translation>Mô hình Hunyuan không chạy</translation>
    </message>
    <message>
        <source>混元模型运行中</source>
        <translation>Mô hình Hunyuan đang chạy</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Phiên bản</translation>
    </message>
    <message>
        <source>版本与更新</source>
        <translation>Phiên bản và cập nhật</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Ngôn ngữ giao diện</translation>
    </message>
    <message>
        <source>登录时启动应用</source>
        <translation>Khởi chạy khi đăng nhập</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>Ngôn ngữ đích</translation>
    </message>
    <message>
        <source>目标语言已切换。</source>
        <translation>Đã thay đổi ngôn ngữ đích.</translation>
    </message>
    <message>
        <source>离线桌面翻译。</source>
        <translation>Dịch ngoại tuyến trên máy tính.</translation>
    </message>
    <message>
        <source>立即安装</source>
        <translation>Cài đặt ngay</translation>
    </message>
    <message>
        <source>等待系统批准，请在登录项中允许此应用。</source>
        <translation>Đang chờ hệ thống phê duyệt. Hãy cho phép ứng dụng này trong danh sách mục khởi động khi đăng nhập.</translation>
    </message>
    <message>
        <source>等待译文</source>
        <translation>Đang chờ bản dịch</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>Tiếng Trung (Giản thể)</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Tiếng Trung (Phồn thể)</translation>
    </message>
    <message>
        <source>结果可能改变了原意，已拦截。请重试。</source>
        <translation>Kết quả có thể đã làm thay đổi ý nghĩa nên đã bị chặn. Vui lòng thử lại.</translation>
    </message>
    <message>
        <source>缅甸语</source>
        <translation>Tiếng Miến Điện</translation>
    </message>
    <message>
        <source>编码失败：</source>
        <translation>Mã hóa không thành công: </translation>
    </message>
    <message>
        <source>编码失败：%@</source>
        <translation>Mã hóa không thành công: %@</translation>
    </message>
    <message>
        <source>缺少文字识别的语言数据。请安装 Debian 软件包 %@。</source>
        <translation>Thiếu dữ liệu nhận dạng văn bản cho ngôn ngữ này. Hãy cài đặt gói Debian %@.</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Dịch</translation>
    </message>
    <message>
        <source>翻译完成。</source>
        <translation>Đã dịch xong.</translation>
    </message>
    <message>
        <source>翻译屏幕区域…</source>
        <translation>Dịch một vùng trên màn hình…</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>Công cụ dịch</translation>
    </message>
    <message>
        <source>翻译窗口保持置顶</source>
        <translation>Luôn giữ cửa sổ dịch ở trên cùng</translation>
    </message>
    <message>
        <source>翻译设置已更改，请按当前设置重新翻译。</source>
        <translation>Cài đặt dịch đã thay đổi. Hãy dịch lại với cài đặt hiện tại.</translation>
    </message>
    <message>
        <source>翻译选中文字</source>
        <translation>Dịch văn bản đã chọn</translation>
    </message>
    <message>
        <source>翻译选区</source>
        <translation>Dịch vùng chọn</translation>
    </message>
    <message>
        <source>自动下载并安装更新</source>
        <translation>Tự động tải xuống và cài đặt bản cập nhật</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>Tự động kiểm tra bản cập nhật</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>Tự động phát hiện</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>Tự động phát hiện</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Tiếng Anh</translation>
    </message>
    <message>
        <source>苹果内置翻译</source>
        <translation>Dịch ngoại tuyến của hệ thống (Apertium)</translation>
    </message>
    <message>
        <source>苹果内置翻译 · 首次使用可能需要下载语言资源</source>
        <translation>Dịch ngoại tuyến của hệ thống (Apertium) · các cặp ngôn ngữ được cài đặt dưới dạng gói hệ thống</translation>
    </message>
    <message>
        <source>苹果的语言选项来自本机系统；首次使用可能需要下载语言资源。混元的语言质量需按实际文本检查。</source>
        <translation>Ngôn ngữ của công cụ hệ thống là các cặp ngôn ngữ Apertium được cài đặt trên máy tính này. Hãy kiểm tra chất lượng của Hunyuan với chính văn bản của bạn.</translation>
    </message>
    <message>
        <source>苹果翻译不支持此语言组合，或原文与目标语言相同。请调整语言设置。</source>
        <translation>Bản dịch hệ thống (Apertium) không hỗ trợ cặp ngôn ngữ này, hoặc ngôn ngữ nguồn và ngôn ngữ đích giống nhau. Hãy điều chỉnh cài đặt ngôn ngữ.</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Tiếng Hà Lan</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Tiếng Philippines</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Tiếng Bồ Đào Nha</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Tiếng Tây Ban Nha</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>Cài đặt…</translation>
    </message>
    <message>
        <source>识别已取消。</source>
        <translation>Đã hủy nhận dạng.</translation>
    </message>
    <message>
        <source>识别结果可能有误，请核对原文后点击翻译。</source>
        <translation>Văn bản nhận dạng có thể có lỗi. Hãy kiểm tra, rồi nhấp vào “Dịch”.</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Chẩn đoán</translation>
    </message>
    <message>
        <source>译为</source>
        <translation>Dịch sang</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Bản dịch</translation>
    </message>
    <message>
        <source>译文将显示在这里</source>
        <translation>Bản dịch sẽ hiển thị ở đây</translation>
    </message>
    <message>
        <source>请先下载 Hy-MT2 Q4 模型，再开始翻译。</source>
        <translation>Hãy tải xuống mô hình Hy-MT2 Q4 trước, sau đó bắt đầu dịch.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>Chọn văn bản trong ứng dụng, sau đó nhấp vào biểu tượng Tolvi trong khay hệ thống.</translation>
    </message>
    <message>
        <source>请输入非空原文。</source>
        <translation>Vui lòng nhập văn bản gốc.</translation>
    </message>
    <message>
        <source>请输入非空文本，并至少运行一次。</source>
        <translation>Hãy nhập văn bản và chạy ít nhất một lần.</translation>
    </message>
    <message>
        <source>读取已取消。</source>
        <translation>Đã hủy việc đọc.</translation>
    </message>
    <message>
        <source>读取期间来源应用或剪贴板发生变化，已停止读取。请回到原应用重新选中文字。</source>
        <translation>Ứng dụng nguồn hoặc bảng nhớ tạm đã thay đổi trong khi đọc nên việc đọc đã dừng. Hãy quay lại ứng dụng và chọn lại văn bản.</translation>
    </message>
    <message>
        <source>读取选区后自动翻译</source>
        <translation>Tự động dịch sau khi đọc vùng chọn</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Tiếng Việt</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Theo hệ thống</translation>
    </message>
    <message>
        <source>跳过此版本</source>
        <translation>Bỏ qua phiên bản này</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Cập nhật phần mềm</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Trợ năng</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Đầu vào</translation>
    </message>
    <message>
        <source>运行失败：</source>
        <translation>Chạy không thành công: </translation>
    </message>
    <message>
        <source>运行失败：%@</source>
        <translation>Chạy không thành công: %@</translation>
    </message>
    <message>
        <source>退出 Tolvi</source>
        <translation>Thoát Tolvi</translation>
    </message>
    <message>
        <source>选中的原文</source>
        <translation>Văn bản đã chọn</translation>
    </message>
    <message>
        <source>选区已读取，点击翻译开始。</source>
        <translation>Đã đọc vùng chọn. Nhấp vào “Dịch” để bắt đầu.</translation>
    </message>
    <message>
        <source>选区翻译</source>
        <translation>Dịch vùng chọn</translation>
    </message>
    <message>
        <source>选区翻译快捷键</source>
        <translation>Phím tắt dịch vùng chọn</translation>
    </message>
    <message>
        <source>重新启动 Tolvi 后即可使用新版本。</source>
        <translation>Khởi động lại Tolvi để sử dụng phiên bản mới.</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>Kiểm tra lại</translation>
    </message>
    <message>
        <source>重新检测权限</source>
        <translation>Kiểm tra lại quyền</translation>
    </message>
    <message>
        <source>重新读取选区</source>
        <translation>Đọc lại vùng chọn</translation>
    </message>
    <message>
        <source>重新选择屏幕区域</source>
        <translation>Chọn vùng khác</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Tiếng Ả Rập</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>Chính sách quyền riêng tư</translation>
    </message>
    <message>
        <source>需要辅助功能权限。请点“打开辅助功能设置”，在系统设置中启用 Tolvi，然后回原应用重新选中文字。</source>
        <translation>Cần quyền truy cập trợ năng. Hãy nhấp vào “Mở cài đặt trợ năng”, bật công nghệ hỗ trợ cho Tolvi, sau đó quay lại ứng dụng và chọn lại văn bản.</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Tiếng Hàn</translation>
    </message>
    <message>
        <source>首次使用需要下载。完成后可离线翻译，测试时模型运行内存约 2.5 GB，实际用量可能变化。</source>
        <translation>Lần sử dụng đầu tiên cần tải xuống. Sau đó bạn có thể dịch ngoại tuyến. Khi thử nghiệm, mô hình dùng khoảng 2,5 GB bộ nhớ; mức sử dụng thực tế có thể khác.</translation>
    </message>
    <message>
        <source>马拉地语</source>
        <translation>Tiếng Marathi</translation>
    </message>
    <message>
        <source>马来语</source>
        <translation>Tiếng Mã Lai</translation>
    </message>
    <message>
        <source>高棉语</source>
        <translation>Tiếng Khmer</translation>
    </message>
    <message>
        <source>默认关闭。开启后，仅发送崩溃类型、App 与 macOS 版本、芯片架构及应用代码堆栈位置。</source>
        <translation>Tắt theo mặc định. Khi bật, chỉ gửi loại sự cố, phiên bản của ứng dụng và Linux, kiến trúc CPU và vị trí ngăn xếp mã của ứng dụng.</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>Công cụ mặc định</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再按 %@。</source>
        <translation>Chọn văn bản trong ứng dụng, sau đó nhấn %@.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再从主窗口的“翻译”菜单选择“翻译选中文字”。</source>
        <translation>Chọn văn bản trong ứng dụng, sau đó chọn “Dịch văn bản đã chọn” trong menu “Dịch” của cửa sổ chính.</translation>
    </message>
    <message>
        <source>另一个 Tolvi 正在下载这个模型。</source>
        <translation>Một Tolvi khác đang tải xuống mô hình này.</translation>
    </message>
    <message>
        <source>下载中断：连接长时间没有收到数据。已下载的部分已保留，可继续下载。</source>
        <translation>Tải xuống bị gián đoạn: lâu không nhận được dữ liệu. Phần đã tải được giữ lại; bạn có thể tiếp tục.</translation>
    </message>
    <message>
        <source>下载中断。已下载的部分已保留，可继续下载。</source>
        <translation>Tải xuống bị gián đoạn. Phần đã tải được giữ lại; bạn có thể tiếp tục.</translation>
    </message>
    <message>
        <source>下载已暂停，已下载的部分已保留，可继续下载。</source>
        <translation>Đã tạm dừng tải xuống. Phần đã tải được giữ lại; bạn có thể tiếp tục.</translation>
    </message>
    <message>
        <source>继续下载（已下载 %@）</source>
        <translation>Tiếp tục tải xuống (đã tải %@)</translation>
    </message>
    <message>
        <source>删除已下载的部分</source>
        <translation>Xóa phần đã tải</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余不到 1 分钟</source>
        <translation>%@/giây · còn chưa đến 1 phút</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余约 %lld 分钟</source>
        <translation>%@/giây · còn khoảng %lld phút</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：请先下载或导入 Hy-MT2 Q4 模型。</source>
        <translation>Diễn đạt lại cần một mô hình cục bộ chạy được tại đây: hãy tải xuống hoặc nhập mô hình Hy-MT2 Q4 trước.</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：此安装未附带本地运行时，也没有找到系统的 llama-server（%@）。</source>
        <translation>Diễn đạt lại cần một mô hình cục bộ chạy được tại đây: bản cài đặt này không có môi trường chạy cục bộ, và không tìm thấy llama-server của hệ thống (%@).</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。</source>
        <translation>Màn hình nền (hoặc ứng dụng khác) đã dùng Ctrl+Alt+T; nhiều môi trường dùng tổ hợp này để mở terminal. Hãy chọn Ctrl+Alt+Dấu cách thay thế.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。</source>
        <translation>Màn hình nền (hoặc ứng dụng khác) đã dùng Ctrl+Alt+Dấu cách. Hãy chọn Ctrl+Alt+T thay thế.</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。下载 Hy-MT2 Q4 模型后，可用本地模型翻译：</source>
        <translation>Dịch ngoại tuyến của hệ thống (Apertium) không hỗ trợ các ngôn ngữ đã chọn. Tải xuống mô hình Hy-MT2 Q4 để dịch bằng mô hình cục bộ:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。本地模型 Hy-MT2 Q4 可以翻译：</source>
        <translation>Dịch ngoại tuyến của hệ thống (Apertium) không hỗ trợ các ngôn ngữ đã chọn. Mô hình cục bộ Hy-MT2 Q4 có thể dịch:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。请选择它支持的语言：</source>
        <translation>Dịch ngoại tuyến của hệ thống (Apertium) không hỗ trợ các ngôn ngữ đã chọn. Hãy chọn ngôn ngữ mà nó hỗ trợ:</translation>
    </message>
    <message>
        <source>改用本地模型翻译</source>
        <translation>Dịch bằng mô hình cục bộ</translation>
    </message>
</context>
</TS>
