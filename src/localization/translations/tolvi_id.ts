<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>Localizable</name>
    <message>
        <source> · 系统选区</source>
        <translation> · Pilihan sistem</translation>
    </message>
    <message>
        <source> · 自动复制选区（已更新剪贴板）</source>
        <translation> · Pilihan disalin otomatis (papan klip diperbarui)</translation>
    </message>
    <message>
        <source>%.0f 毫秒</source>
        <translation>%.0f md</translation>
    </message>
    <message>
        <source>%@ · 系统选区</source>
        <translation>%@ · Pilihan sistem</translation>
    </message>
    <message>
        <source>%@ · 自动复制选区（已更新剪贴板）</source>
        <translation>%@ · Pilihan disalin otomatis (papan klip diperbarui)</translation>
    </message>
    <message>
        <source>%@（此安装未附带）</source>
        <translation>%@ (tidak disertakan dalam instalasi ini)</translation>
    </message>
    <message>
        <source>%ld 秒</source>
        <translation>%ld dtk</translation>
    </message>
    <message>
        <source>%lld pt</source>
        <translation>%lld pt</translation>
    </message>
    <message>
        <source>1. 打开系统设置的“辅助功能”页面。
2. 找到 Tolvi，打开右侧开关。
3. 若列表没有此应用，点击“＋”添加当前应用。</source>
        <translation>1. Buka halaman Aksesibilitas di pengaturan desktop Anda.
2. Aktifkan teknologi bantu agar Tolvi dapat membaca teks yang dipilih.
3. Jika Tolvi masih tidak dapat membaca teks, keluar lalu masuk kembali.</translation>
    </message>
    <message>
        <source>Another Tolvi instance is using the local model. Quit it and retry.</source>
        <translation>Instans Tolvi lain sedang menggunakan model lokal. Tutup instans tersebut, lalu coba lagi.</translation>
    </message>
    <message>
        <source>Cannot check the local model port.</source>
        <translation>Tidak dapat memeriksa port model lokal.</translation>
    </message>
    <message>
        <source>Cannot generate local runtime credentials.</source>
        <translation>Tidak dapat membuat kredensial runtime lokal.</translation>
    </message>
    <message>
        <source>Cannot open the local runtime lock.</source>
        <translation>Tidak dapat membuka berkas kunci runtime lokal.</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Santai</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formal</translation>
    </message>
    <message>
        <source>JSON 已导出。</source>
        <translation>JSON berhasil diekspor.</translation>
    </message>
    <message>
        <source>Local Hy-MT2 is not ready. Open Settings and start the local model.</source>
        <translation>Hy-MT2 lokal belum siap. Buka Pengaturan dan mulai model lokal.</translation>
    </message>
    <message>
        <source>Local model did not become ready within 120 seconds.</source>
        <translation>Model lokal tidak siap dalam 120 detik.</translation>
    </message>
    <message>
        <source>Local model did not stop. Quit Tolvi and try again.</source>
        <translation>Model lokal tidak berhenti. Keluar dari Tolvi dan coba lagi.</translation>
    </message>
    <message>
        <source>Local model exited during startup. See hymt-server.log in Tolvi's data folder.</source>
        <translation>Model lokal keluar saat sedang dimulai. Lihat hymt-server.log di folder data Tolvi.</translation>
    </message>
    <message>
        <source>Packaged runtime signature verification failed. Please reinstall Tolvi.</source>
        <translation>Verifikasi tanda tangan runtime bawaan paket gagal. Silakan pasang ulang Tolvi.</translation>
    </message>
    <message>
        <source>Packaged runtime verification failed. Please reinstall Tolvi.</source>
        <translation>Verifikasi runtime bawaan paket gagal. Silakan pasang ulang Tolvi.</translation>
    </message>
    <message>
        <source>Proofreading</source>
        <translation>Koreksi</translation>
    </message>
    <message>
        <source>Selected model is missing or failed checksum verification</source>
        <translation>Model yang dipilih tidak ada atau gagal verifikasi checksum</translation>
    </message>
    <message>
        <source>The light model comes only with a packaged local runtime, which this installation does not have. Choose the Q4 model.</source>
        <translation>Model ringan hanya tersedia bersama runtime lokal bawaan paket, yang tidak ada di instalasi ini. Pilih model Q4.</translation>
    </message>
    <message>
        <source>The local model port is in use. Stop the other local model service and retry.</source>
        <translation>Port model lokal sedang digunakan. Hentikan layanan model lokal yang lain, lalu coba lagi.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已下载并通过校验。</source>
        <translation>Tolvi %@ telah diunduh dan diverifikasi.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已可用，当前版本为 %@。</source>
        <translation>Tolvi %@ sudah tersedia; versi Anda saat ini %@.</translation>
    </message>
    <message>
        <source>Tolvi %@ 是目前的最新版本。</source>
        <translation>Tolvi %@ adalah versi terbaru yang tersedia.</translation>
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
        <translation>Ctrl+Alt+Spasi</translation>
    </message>
    <message>
        <source>⌃⌥T</source>
        <translation>Ctrl+Alt+T</translation>
    </message>
    <message>
        <source>下载已取消，可重新下载。</source>
        <translation>Unduhan dibatalkan. Anda dapat mengunduh lagi.</translation>
    </message>
    <message>
        <source>下载模型（1.13 GB）</source>
        <translation>Unduh model (1,13 GB)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Tionghoa</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Ukraina</translation>
    </message>
    <message>
        <source>乌尔都语</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>Tukar bahasa</translation>
    </message>
    <message>
        <source>以后</source>
        <translation>Nanti</translation>
    </message>
    <message>
        <source>以后提醒我</source>
        <translation>Ingatkan saya nanti</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Bantuan</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Rusia</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Hentikan</translation>
    </message>
    <message>
        <source>关于 Tolvi</source>
        <translation>Tentang Tolvi</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Mati</translation>
    </message>
    <message>
        <source>准备好后可断网验证。首次使用可能需要下载语言资源。</source>
        <translation>Setelah siap, Anda dapat memverifikasinya secara luring. Penggunaan pertama mungkin memerlukan pengunduhan sumber daya bahasa.</translation>
    </message>
    <message>
        <source>刷新列表</source>
        <translation>Segarkan daftar</translation>
    </message>
    <message>
        <source>匿名崩溃报告（可选）</source>
        <translation>Laporan kerusakan anonim (opsional)</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>印尼语</source>
        <translation>Indonesia</translation>
    </message>
    <message>
        <source>原始权重（保留）</source>
        <translation>Bobot asli (disimpan)</translation>
    </message>
    <message>
        <source>原应用</source>
        <translation>Aplikasi sumber</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>Teks sumber</translation>
    </message>
    <message>
        <source>原文与译文字号</source>
        <translation>Ukuran teks</translation>
    </message>
    <message>
        <source>原文语言</source>
        <translation>Bahasa sumber</translation>
    </message>
    <message>
        <source>原文语言和目标语言相同，请选择不同的目标语言。</source>
        <translation>Bahasa sumber dan bahasa target sama. Pilih bahasa target lain.</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Versi baru Tolvi tersedia</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>Batalkan unduhan</translation>
    </message>
    <message>
        <source>古吉拉特语</source>
        <translation>Gujarat</translation>
    </message>
    <message>
        <source>可用，未使用</source>
        <translation>Tersedia, tidak digunakan</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Mulai</translation>
    </message>
    <message>
        <source>图片 · 识别语言：%@</source>
        <translation>Gambar · Bahasa pengenalan: %@</translation>
    </message>
    <message>
        <source>图片太大，无法识别。</source>
        <translation>Gambar terlalu besar untuk dikenali.</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Turki</translation>
    </message>
    <message>
        <source>在 Finder 中显示模型</source>
        <translation>Tampilkan model di pengelola berkas</translation>
    </message>
    <message>
        <source>在原应用选中文字后按快捷键，即可打开翻译窗口。</source>
        <translation>Pilih teks di aplikasi apa pun, lalu tekan pintasan untuk membuka jendela terjemahan.</translation>
    </message>
    <message>
        <source>在浏览器中查看发布说明</source>
        <translation>Lihat catatan rilis di peramban</translation>
    </message>
    <message>
        <source>复制润色结果</source>
        <translation>Salin teks hasil tulis ulang</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>Salin terjemahan</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Tampilan</translation>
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
        <translation>Pasang pembaruan</translation>
    </message>
    <message>
        <source>完成 %ld 条测量。导出 JSON 可查看每条原文和译文。</source>
        <translation>%ld pengukuran selesai. Ekspor JSON untuk melihat setiap teks sumber dan terjemahannya.</translation>
    </message>
    <message>
        <source>实验性润色：使用 Hy-MT2，请检查原意。</source>
        <translation>Penulisan ulang eksperimental dengan Hy-MT2. Pastikan maknanya tidak berubah.</translation>
    </message>
    <message>
        <source>密码输入框中的内容不读取。</source>
        <translation>Teks di kolom kata sandi tidak pernah dibaca.</translation>
    </message>
    <message>
        <source>导入模型…</source>
        <translation>Impor model…</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>Ekspor JSON</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>Ekspor gagal: </translation>
    </message>
    <message>
        <source>导出失败：%@</source>
        <translation>Ekspor gagal: %@</translation>
    </message>
    <message>
        <source>将 GGUF 模型拖到这里</source>
        <translation>Letakkan model GGUF di sini</translation>
    </message>
    <message>
        <source>尚未授权</source>
        <translation>Belum diizinkan</translation>
    </message>
    <message>
        <source>尚未检测</source>
        <translation>Belum diperiksa</translation>
    </message>
    <message>
        <source>屏幕区域 · 识别语言：%@</source>
        <translation>Area layar · Bahasa pengenalan: %@</translation>
    </message>
    <message>
        <source>屏幕区域翻译快捷键</source>
        <translation>Pintasan terjemahan area layar</translation>
    </message>
    <message>
        <source>已导入，尚未接入运行时</source>
        <translation>Sudah diimpor, belum digunakan oleh runtime</translation>
    </message>
    <message>
        <source>已找到本地模型，启用时会校验。</source>
        <translation>Model lokal ditemukan. Model akan diverifikasi saat dimulai.</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>Diizinkan</translation>
    </message>
    <message>
        <source>已是最新版本</source>
        <translation>Anda menggunakan versi terbaru</translation>
    </message>
    <message>
        <source>希伯来语</source>
        <translation>Ibrani</translation>
    </message>
    <message>
        <source>帮助与隐私</source>
        <translation>Bantuan dan privasi</translation>
    </message>
    <message>
        <source>应用更新渠道尚未配置；当前使用本机编译版本。</source>
        <translation>Saluran pembaruan belum dikonfigurasi; ini adalah versi yang dibangun secara lokal.</translation>
    </message>
    <message>
        <source>开启前此提示会一直保留；授权后自动检测。</source>
        <translation>Pemberitahuan ini tetap ditampilkan sampai akses diizinkan; status akses akan diperiksa ulang secara otomatis.</translation>
    </message>
    <message>
        <source>开启辅助功能，才能翻译其他应用的选中文字</source>
        <translation>Aktifkan aksesibilitas untuk menerjemahkan teks yang dipilih di aplikasi lain</translation>
    </message>
    <message>
        <source>引擎返回了空译文，未生成成功报告。</source>
        <translation>Mesin mengembalikan terjemahan kosong. Tidak ada laporan berhasil yang dibuat.</translation>
    </message>
    <message>
        <source>当前使用</source>
        <translation>Sedang digunakan</translation>
    </message>
    <message>
        <source>当前语言不可用</source>
        <translation>Bahasa saat ini tidak tersedia</translation>
    </message>
    <message>
        <source>待发送报告超过 7 天后，会在应用下次处理报告时丢弃；关闭后取消发送并删除待发送报告，已送达的报告无法撤回。网络服务会处理 IP 地址，但不会将其存入报告或访问日志。</source>
        <translation>Laporan tertunda yang berumur lebih dari 7 hari akan dibuang saat aplikasi memproses laporan berikutnya. Menonaktifkan opsi ini akan membatalkan pengiriman dan menghapus laporan yang tertunda; laporan yang sudah terkirim tidak dapat ditarik kembali. Layanan jaringan memproses alamat IP, tetapi tidak menyimpannya di laporan maupun log akses.</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Jerman</translation>
    </message>
    <message>
        <source>快捷键可能被其他应用占用（%ld），请换一个。</source>
        <translation>Pintasan ini mungkin sudah digunakan oleh aplikasi lain (%ld). Pilih pintasan lain.</translation>
    </message>
    <message>
        <source>快捷键监听不可用。</source>
        <translation>Pintasan tidak tersedia.</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>打开辅助功能设置</source>
        <translation>Buka pengaturan aksesibilitas</translation>
    </message>
    <message>
        <source>报告发送已关闭，但无法删除本地待发送报告。请检查本机文件权限后重启应用重试。</source>
        <translation>Pengiriman laporan sudah dinonaktifkan, tetapi laporan lokal yang tertunda tidak dapat dihapus. Periksa izin berkas, lalu mulai ulang aplikasi dan coba lagi.</translation>
    </message>
    <message>
        <source>报告绝不包含原文、译文、选中的文字、剪贴板内容、电子邮件地址、设备标识符、用户名或文件路径。</source>
        <translation>Laporan tidak pernah berisi teks sumber, terjemahan, teks terpilih, isi papan klip, alamat email, pengenal perangkat, nama pengguna, atau jalur berkas.</translation>
    </message>
    <message>
        <source>拖动鼠标框选要翻译的文字 · Enter 选择整个屏幕 · Esc 取消</source>
        <translation>Seret di atas teks yang akan diterjemahkan · Enter: seluruh layar · Esc: batal</translation>
    </message>
    <message>
        <source>按快捷键后拖动鼠标框选屏幕上的文字，即可识别并翻译，适用于图片和无法选中的文字。</source>
        <translation>Tekan pintasan, lalu seret mouse di atas teks di layar untuk mengenali dan menerjemahkannya: untuk gambar dan teks yang tidak dapat dipilih.</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Ceko</translation>
    </message>
    <message>
        <source>操作与启动</source>
        <translation>Perilaku dan awal mula</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>Operasi gagal</translation>
    </message>
    <message>
        <source>文字已识别，点击翻译开始。</source>
        <translation>Teks sudah dikenali. Klik “Terjemahkan” untuk memulai.</translation>
    </message>
    <message>
        <source>文字识别引擎无法加载语言数据。请重新安装 tesseract-ocr 的语言数据软件包。</source>
        <translation>Mesin pengenalan teks tidak dapat memuat data bahasanya. Pasang ulang paket data bahasa tesseract-ocr.</translation>
    </message>
    <message>
        <source>文字识别超时。请选择较小的区域后再试。</source>
        <translation>Pengenalan teks terlalu lama. Pilih area yang lebih kecil, lalu coba lagi.</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>Layar tidak dapat ditangkap.</translation>
    </message>
    <message>
        <source>无法更改登录启动：</source>
        <translation>Tidak dapat mengubah opsi jalankan saat masuk: </translation>
    </message>
    <message>
        <source>无法更改登录启动：%@</source>
        <translation>Tidak dapat mengubah opsi jalankan saat masuk: %@</translation>
    </message>
    <message>
        <source>无法保存设置：</source>
        <translation>Tidak dapat menyimpan pengaturan: </translation>
    </message>
    <message>
        <source>无法保存设置：%@</source>
        <translation>Tidak dapat menyimpan pengaturan: %@</translation>
    </message>
    <message>
        <source>无法监听快捷键（%ld）。</source>
        <translation>Tidak dapat memantau pintasan (%ld).</translation>
    </message>
    <message>
        <source>无法读取这张图片。</source>
        <translation>Gambar ini tidak dapat dibaca.</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Jepang</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>Tampilkan jendela utama</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Pembaruan gagal</translation>
    </message>
    <message>
        <source>更新已交给系统的软件安装程序。</source>
        <translation>Pembaruan telah diserahkan ke pemasang perangkat lunak desktop.</translation>
    </message>
    <message>
        <source>更新已准备好安装</source>
        <translation>Siap dipasang</translation>
    </message>
    <message>
        <source>更新已安装</source>
        <translation>Pembaruan terpasang</translation>
    </message>
    <message>
        <source>本地存在同名模型，请移走后重试下载。</source>
        <translation>Model dengan nama yang sama sudah ada. Pindahkan model tersebut ke tempat lain, lalu unduh lagi.</translation>
    </message>
    <message>
        <source>本地模型</source>
        <translation>Model lokal</translation>
    </message>
    <message>
        <source>本机推理服务返回 HTTP %ld，未生成成功报告。</source>
        <translation>Layanan inferensi lokal mengembalikan HTTP %ld. Tidak ada laporan berhasil yang dibuat.</translation>
    </message>
    <message>
        <source>本机服务的模型与 所选 Hy-MT2 模型不符，已停止翻译。</source>
        <translation>Layanan lokal menjalankan model yang berbeda dari model Hy-MT2 yang dipilih. Terjemahan dihentikan.</translation>
    </message>
    <message>
        <source>本机离线识别，图像不会离开这台电脑</source>
        <translation>Dikenali secara luring; gambar tidak pernah keluar dari komputer ini</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Izin</translation>
    </message>
    <message>
        <source>查看模型文件</source>
        <translation>Tampilkan berkas model</translation>
    </message>
    <message>
        <source>校验失败：请将这个模型文件移出模型文件夹，刷新后重新下载。</source>
        <translation>Verifikasi gagal: pindahkan berkas model ini keluar dari folder model, segarkan, lalu unduh lagi.</translation>
    </message>
    <message>
        <source>桌面已绑定：%@</source>
        <translation>Ditetapkan oleh desktop: %@</translation>
    </message>
    <message>
        <source>桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。</source>
        <translation>Desktop menolak tangkapan layar. Izinkan Tolvi mengambil tangkapan layar di pengaturan privasi desktop, lalu coba lagi.</translation>
    </message>
    <message>
        <source>桌面未绑定快捷键。请重新选择快捷键，或在桌面的键盘设置中设置。</source>
        <translation>Desktop tidak menetapkan pintasan. Pilih pintasan lagi atau tetapkan di pengaturan keyboard desktop.</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>Periksa pembaruan…</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>Periksa</translation>
    </message>
    <message>
        <source>模型下载失败，请检查网络后重试。</source>
        <translation>Unduhan model gagal. Periksa jaringan Anda dan coba lagi.</translation>
    </message>
    <message>
        <source>模型已下载，可开始翻译。</source>
        <translation>Model telah diunduh. Anda dapat mulai menerjemahkan.</translation>
    </message>
    <message>
        <source>模型文件大小不正确，请重新下载。</source>
        <translation>Ukuran berkas model tidak sesuai. Unduh lagi.</translation>
    </message>
    <message>
        <source>模型文件约 %@；运行内存另计。登录启动应用不会自动启动模型服务。</source>
        <translation>Ukuran berkas model sekitar %@, belum termasuk memori untuk menjalankannya. Menjalankan aplikasi saat masuk tidak memulai layanan model.</translation>
    </message>
    <message>
        <source>模型更新需验证新权重和推理运行时的兼容性，当前固定使用已验证的 %@ 版本。</source>
        <translation>Pembaruan model memerlukan verifikasi bobot baru dengan runtime inferensi; untuk sementara, versi %@ yang sudah diverifikasi yang digunakan.</translation>
    </message>
    <message>
        <source>模型未正常结束输出，可能达到长度限制；未记录为成功翻译。</source>
        <translation>Model tidak menyelesaikan keluarannya secara normal, mungkin karena mencapai batas panjang. Tidak dicatat sebagai terjemahan yang berhasil.</translation>
    </message>
    <message>
        <source>模型校验失败，请重新下载。</source>
        <translation>Verifikasi model gagal. Unduh lagi.</translation>
    </message>
    <message>
        <source>模型返回了空译文，未记录为成功翻译。</source>
        <translation>Model mengembalikan terjemahan kosong. Tidak dicatat sebagai terjemahan yang berhasil.</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>Mengunduh pembaruan…</translation>
    </message>
    <message>
        <source>正在下载模型…</source>
        <translation>Mengunduh model…</translation>
    </message>
    <message>
        <source>正在从原应用获取文字</source>
        <translation>Mengambil teks dari aplikasi sumber</translation>
    </message>
    <message>
        <source>正在准备翻译引擎</source>
        <translation>Menyiapkan mesin terjemahan</translation>
    </message>
    <message>
        <source>正在准备语言资源并运行…</source>
        <translation>Menyiapkan sumber daya bahasa dan menjalankan…</translation>
    </message>
    <message>
        <source>正在安装更新…</source>
        <translation>Memasang pembaruan…</translation>
    </message>
    <message>
        <source>正在校验更新…</source>
        <translation>Memverifikasi pembaruan…</translation>
    </message>
    <message>
        <source>正在校验模型…</source>
        <translation>Memverifikasi model…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>Memeriksa pembaruan…</translation>
    </message>
    <message>
        <source>正在检查本机模型并翻译…</source>
        <translation>Memeriksa model lokal dan menerjemahkan…</translation>
    </message>
    <message>
        <source>正在润色原文</source>
        <translation>Menulis ulang teks sumber</translation>
    </message>
    <message>
        <source>正在生成译文</source>
        <translation>Membuat terjemahan</translation>
    </message>
    <message>
        <source>正在获取选中文字…</source>
        <translation>Mengambil teks yang dipilih…</translation>
    </message>
    <message>
        <source>正在识别文字</source>
        <translation>Mengenali teks</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>Mengenali teks…</translation>
    </message>
    <message>
        <source>正在读取原应用的选中文字…</source>
        <translation>Membaca teks yang dipilih di aplikasi sumber…</translation>
    </message>
    <message>
        <source>正在读取选中文字…</source>
        <translation>Membaca teks yang dipilih…</translation>
    </message>
    <message>
        <source>正在读取选区</source>
        <translation>Membaca pilihan</translation>
    </message>
    <message>
        <source>此安装未附带 1.25-bit 轻量模型，只能使用 Q4 模型：下载或导入后，由系统的 llama-server（%@）运行。</source>
        <translation>Instalasi ini tidak menyertakan model ringan 1,25-bit, jadi hanya model Q4 yang dapat dijalankan: setelah diunduh atau diimpor, model dijalankan oleh llama-server sistem (%@).</translation>
    </message>
    <message>
        <source>此应用尚未开放所选的 Hy-MT2 目标语言。</source>
        <translation>Aplikasi ini belum mendukung bahasa target Hy-MT2 yang dipilih.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译屏幕区域”操作或命令 tolvi --translate-region 设置快捷键。</source>
        <translation>Desktop ini tidak menyediakan pintasan global untuk aplikasi. Di pengaturan keyboard desktop, tetapkan pintasan untuk tindakan “Terjemahkan area layar” atau untuk perintah tolvi --translate-region.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。</source>
        <translation>Desktop ini tidak menyediakan pintasan global untuk aplikasi. Di pengaturan keyboard desktop, tetapkan pintasan untuk tindakan “Terjemahkan teks terpilih” atau untuk perintah tolvi --translate-selection.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供屏幕截图，无法翻译屏幕区域。</source>
        <translation>Desktop ini tidak mengizinkan aplikasi mengambil tangkapan layar, sehingga area layar tidak dapat diterjemahkan.</translation>
    </message>
    <message>
        <source>没有可读取的来源应用。请回到原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>Tidak ada aplikasi sumber untuk dibaca. Kembali ke aplikasi, pilih teks, lalu klik ikon Tolvi di baki sistem pada panel.</translation>
    </message>
    <message>
        <source>没有识别出文字。</source>
        <translation>Tidak ada teks yang dikenali.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。此桌面不允许自动复制：请在支持辅助功能的应用中选中文字，或复制文字后在主窗口中翻译。</source>
        <translation>Tidak ada teks terpilih yang terbaca. Desktop ini tidak mengizinkan penyalinan otomatis: pilih teks di aplikasi yang mendukung aksesibilitas, atau salin teks lalu terjemahkan di jendela utama.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。</source>
        <translation>Tidak ada teks terpilih yang terbaca. Aplikasi tersebut mungkin tidak menyediakan pilihannya atau tidak merespons penyalinan otomatis. Pilih teks lagi, lalu coba lagi.</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Prancis</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Polandia</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Persia</translation>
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
        <translation>Thai</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Terang</translation>
    </message>
    <message>
        <source>润色目前支持中文和英文，请输入完整句子。</source>
        <translation>Saat ini penulisan ulang hanya mendukung bahasa Tionghoa dan Inggris. Masukkan kalimat yang lengkap.</translation>
    </message>
    <message>
        <source>润色结果</source>
        <translation>Teks hasil tulis ulang</translation>
    </message>
    <message>
        <source>润色风格</source>
        <translation>Gaya penulisan ulang</translation>
    </message>
    <message>
        <source>润色（实验性）</source>
        <translation>Tulis ulang (eksperimental)</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Gelap</translation>
    </message>
    <message>
        <source>混元 Hy-MT2 · 本机模型</source>
        <translation>Hunyuan Hy-MT2 · Model lokal</translation>
    </message>
    <message>
        <source>混元模型</source>
        <translation>Model Hunyuan</translation>
    </message>
    <message>
        <source>混元模型已停止</source>
        <translation>Model Hunyuan dihentikan</translation>
    </message>
    <message>
        <source>混元模型已启动</source>
        <translation>Model Hunyuan dimulai</translation>
    </message>
    <message>
        <source>混元模型未就绪</source>
        <translation>Model Hunyuan belum siap</translation>
    </message>
    <message>
        <source>混元模型未运行</source>
        <translation>Model Hunyuan tidak berjalan</translation>
    </message>
    <message>
        <source>混元模型运行中</source>
        <translation>Model Hunyuan sedang berjalan</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Versi</translation>
    </message>
    <message>
        <source>版本与更新</source>
        <translation>Versi dan pembaruan</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Bahasa antarmuka</translation>
    </message>
    <message>
        <source>登录时启动应用</source>
        <translation>Jalankan saat masuk</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>Bahasa target</translation>
    </message>
    <message>
        <source>目标语言已切换。</source>
        <translation>Bahasa target diubah.</translation>
    </message>
    <message>
        <source>离线桌面翻译。</source>
        <translation>Terjemahan desktop luring.</translation>
    </message>
    <message>
        <source>立即安装</source>
        <translation>Pasang sekarang</translation>
    </message>
    <message>
        <source>等待系统批准，请在登录项中允许此应用。</source>
        <translation>Menunggu persetujuan sistem. Izinkan aplikasi ini di daftar item saat masuk.</translation>
    </message>
    <message>
        <source>等待译文</source>
        <translation>Menunggu terjemahan</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>Tionghoa (Sederhana)</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Tionghoa (Tradisional)</translation>
    </message>
    <message>
        <source>结果可能改变了原意，已拦截。请重试。</source>
        <translation>Hasilnya mungkin mengubah makna sehingga diblokir. Silakan coba lagi.</translation>
    </message>
    <message>
        <source>缅甸语</source>
        <translation>Burma</translation>
    </message>
    <message>
        <source>编码失败：</source>
        <translation>Pengodean gagal: </translation>
    </message>
    <message>
        <source>编码失败：%@</source>
        <translation>Pengodean gagal: %@</translation>
    </message>
    <message>
        <source>缺少文字识别的语言数据。请安装 Debian 软件包 %@。</source>
        <translation>Data pengenalan teks untuk bahasa ini tidak ada. Pasang paket Debian %@.</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Terjemahkan</translation>
    </message>
    <message>
        <source>翻译完成。</source>
        <translation>Terjemahan selesai.</translation>
    </message>
    <message>
        <source>翻译屏幕区域…</source>
        <translation>Terjemahkan area layar…</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>Mesin terjemahan</translation>
    </message>
    <message>
        <source>翻译窗口保持置顶</source>
        <translation>Jendela terjemahan selalu di atas</translation>
    </message>
    <message>
        <source>翻译设置已更改，请按当前设置重新翻译。</source>
        <translation>Pengaturan terjemahan berubah. Terjemahkan lagi dengan pengaturan saat ini.</translation>
    </message>
    <message>
        <source>翻译选中文字</source>
        <translation>Terjemahkan teks terpilih</translation>
    </message>
    <message>
        <source>翻译选区</source>
        <translation>Terjemahkan pilihan</translation>
    </message>
    <message>
        <source>自动下载并安装更新</source>
        <translation>Unduh dan pasang pembaruan secara otomatis</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>Periksa pembaruan secara otomatis</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>Deteksi secara otomatis</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>Deteksi otomatis</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Inggris</translation>
    </message>
    <message>
        <source>苹果内置翻译</source>
        <translation>Terjemahan luring sistem (Apertium)</translation>
    </message>
    <message>
        <source>苹果内置翻译 · 首次使用可能需要下载语言资源</source>
        <translation>Terjemahan luring sistem (Apertium) · pasangan bahasa dipasang sebagai paket sistem</translation>
    </message>
    <message>
        <source>苹果的语言选项来自本机系统；首次使用可能需要下载语言资源。混元的语言质量需按实际文本检查。</source>
        <translation>Bahasa mesin sistem adalah pasangan bahasa Apertium yang terpasang di komputer ini. Periksa kualitas Hunyuan dengan teks Anda sendiri.</translation>
    </message>
    <message>
        <source>苹果翻译不支持此语言组合，或原文与目标语言相同。请调整语言设置。</source>
        <translation>Terjemahan sistem (Apertium) tidak mendukung pasangan bahasa ini, atau bahasa sumber dan target sama. Sesuaikan pengaturan bahasa.</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Belanda</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Filipino</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Portugis</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Spanyol</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>Pengaturan…</translation>
    </message>
    <message>
        <source>识别已取消。</source>
        <translation>Pengenalan dibatalkan.</translation>
    </message>
    <message>
        <source>识别结果可能有误，请核对原文后点击翻译。</source>
        <translation>Teks yang dikenali mungkin mengandung kesalahan. Periksa, lalu klik “Terjemahkan”.</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Diagnostik</translation>
    </message>
    <message>
        <source>译为</source>
        <translation>Terjemahkan ke</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Terjemahan</translation>
    </message>
    <message>
        <source>译文将显示在这里</source>
        <translation>Terjemahan akan muncul di sini</translation>
    </message>
    <message>
        <source>请先下载 Hy-MT2 Q4 模型，再开始翻译。</source>
        <translation>Unduh model Hy-MT2 Q4 terlebih dahulu, lalu mulai menerjemahkan.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>Pilih teks di aplikasi, lalu klik ikon Tolvi di baki sistem pada panel.</translation>
    </message>
    <message>
        <source>请输入非空原文。</source>
        <translation>Masukkan teks sumber.</translation>
    </message>
    <message>
        <source>请输入非空文本，并至少运行一次。</source>
        <translation>Masukkan teks dan jalankan setidaknya sekali.</translation>
    </message>
    <message>
        <source>读取已取消。</source>
        <translation>Pembacaan dibatalkan.</translation>
    </message>
    <message>
        <source>读取期间来源应用或剪贴板发生变化，已停止读取。请回到原应用重新选中文字。</source>
        <translation>Aplikasi sumber atau papan klip berubah saat pembacaan, sehingga pembacaan dihentikan. Kembali ke aplikasi dan pilih teks lagi.</translation>
    </message>
    <message>
        <source>读取选区后自动翻译</source>
        <translation>Terjemahkan otomatis setelah membaca pilihan</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Vietnam</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Ikuti sistem</translation>
    </message>
    <message>
        <source>跳过此版本</source>
        <translation>Lewati versi ini</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Pembaruan perangkat lunak</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Aksesibilitas</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Masukan</translation>
    </message>
    <message>
        <source>运行失败：</source>
        <translation>Gagal menjalankan: </translation>
    </message>
    <message>
        <source>运行失败：%@</source>
        <translation>Gagal menjalankan: %@</translation>
    </message>
    <message>
        <source>退出 Tolvi</source>
        <translation>Keluar dari Tolvi</translation>
    </message>
    <message>
        <source>选中的原文</source>
        <translation>Teks terpilih</translation>
    </message>
    <message>
        <source>选区已读取，点击翻译开始。</source>
        <translation>Pilihan sudah dibaca. Klik “Terjemahkan” untuk memulai.</translation>
    </message>
    <message>
        <source>选区翻译</source>
        <translation>Terjemahan pilihan</translation>
    </message>
    <message>
        <source>选区翻译快捷键</source>
        <translation>Pintasan terjemahan pilihan</translation>
    </message>
    <message>
        <source>重新启动 Tolvi 后即可使用新版本。</source>
        <translation>Mulai ulang Tolvi untuk menggunakan versi baru.</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>Periksa lagi</translation>
    </message>
    <message>
        <source>重新检测权限</source>
        <translation>Periksa izin lagi</translation>
    </message>
    <message>
        <source>重新读取选区</source>
        <translation>Baca pilihan lagi</translation>
    </message>
    <message>
        <source>重新选择屏幕区域</source>
        <translation>Pilih area lain</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Arab</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>Kebijakan privasi</translation>
    </message>
    <message>
        <source>需要辅助功能权限。请点“打开辅助功能设置”，在系统设置中启用 Tolvi，然后回原应用重新选中文字。</source>
        <translation>Izin aksesibilitas diperlukan. Klik “Buka pengaturan aksesibilitas”, aktifkan teknologi bantu untuk Tolvi, lalu kembali ke aplikasi dan pilih teks lagi.</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Korea</translation>
    </message>
    <message>
        <source>首次使用需要下载。完成后可离线翻译，测试时模型运行内存约 2.5 GB，实际用量可能变化。</source>
        <translation>Penggunaan pertama memerlukan unduhan. Setelah itu, Anda dapat menerjemahkan secara luring. Dalam pengujian, model menggunakan sekitar 2,5 GB memori; penggunaan sebenarnya dapat berbeda.</translation>
    </message>
    <message>
        <source>马拉地语</source>
        <translation>Marathi</translation>
    </message>
    <message>
        <source>马来语</source>
        <translation>Melayu</translation>
    </message>
    <message>
        <source>高棉语</source>
        <translation>Khmer</translation>
    </message>
    <message>
        <source>默认关闭。开启后，仅发送崩溃类型、App 与 macOS 版本、芯片架构及应用代码堆栈位置。</source>
        <translation>Nonaktif secara bawaan. Jika diaktifkan, hanya jenis kerusakan, versi aplikasi dan Linux, arsitektur CPU, serta lokasi tumpukan kode aplikasi yang dikirim.</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>Mesin bawaan</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再按 %@。</source>
        <translation>Pilih teks di aplikasi, lalu tekan %@.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再从主窗口的“翻译”菜单选择“翻译选中文字”。</source>
        <translation>Pilih teks di aplikasi, lalu pilih “Terjemahkan teks terpilih” dari menu “Terjemahkan” di jendela utama.</translation>
    </message>
    <message>
        <source>另一个 Tolvi 正在下载这个模型。</source>
        <translation>Tolvi lain sedang mengunduh model ini.</translation>
    </message>
    <message>
        <source>下载中断：连接长时间没有收到数据。已下载的部分已保留，可继续下载。</source>
        <translation>Unduhan terputus: lama tidak ada data yang diterima. Bagian yang sudah diunduh disimpan; Anda dapat melanjutkan.</translation>
    </message>
    <message>
        <source>下载中断。已下载的部分已保留，可继续下载。</source>
        <translation>Unduhan terputus. Bagian yang sudah diunduh disimpan; Anda dapat melanjutkan.</translation>
    </message>
    <message>
        <source>下载已暂停，已下载的部分已保留，可继续下载。</source>
        <translation>Unduhan dijeda. Bagian yang sudah diunduh disimpan; Anda dapat melanjutkan.</translation>
    </message>
    <message>
        <source>继续下载（已下载 %@）</source>
        <translation>Lanjutkan unduhan (%@ sudah diunduh)</translation>
    </message>
    <message>
        <source>删除已下载的部分</source>
        <translation>Hapus bagian yang sudah diunduh</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余不到 1 分钟</source>
        <translation>%@/dtk · kurang dari 1 menit lagi</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余约 %lld 分钟</source>
        <translation>%@/dtk · sekitar %lld menit lagi</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：请先下载或导入 Hy-MT2 Q4 模型。</source>
        <translation>Penulisan ulang memerlukan model lokal yang dapat dijalankan: unduh atau impor model Hy-MT2 Q4 terlebih dahulu.</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：此安装未附带本地运行时，也没有找到系统的 llama-server（%@）。</source>
        <translation>Penulisan ulang memerlukan model lokal yang dapat dijalankan: instalasi ini tidak menyertakan runtime lokal, dan llama-server sistem (%@) tidak ditemukan.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。</source>
        <translation>Desktop (atau aplikasi lain) sudah memakai Ctrl+Alt+T; banyak desktop membuka terminal dengannya. Pilih Ctrl+Alt+Spasi sebagai gantinya.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。</source>
        <translation>Desktop (atau aplikasi lain) sudah memakai Ctrl+Alt+Spasi. Pilih Ctrl+Alt+T sebagai gantinya.</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。下载 Hy-MT2 Q4 模型后，可用本地模型翻译：</source>
        <translation>Terjemahan luring sistem (Apertium) tidak mendukung bahasa yang dipilih. Unduh model Hy-MT2 Q4 untuk menerjemahkannya dengan model lokal:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。本地模型 Hy-MT2 Q4 可以翻译：</source>
        <translation>Terjemahan luring sistem (Apertium) tidak mendukung bahasa yang dipilih. Model lokal Hy-MT2 Q4 dapat menerjemahkannya:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。请选择它支持的语言：</source>
        <translation>Terjemahan luring sistem (Apertium) tidak mendukung bahasa yang dipilih. Pilih bahasa yang didukungnya:</translation>
    </message>
    <message>
        <source>改用本地模型翻译</source>
        <translation>Terjemahkan dengan model lokal</translation>
    </message>
</context>
</TS>
