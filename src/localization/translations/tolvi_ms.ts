<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
<context>
    <name>Localizable</name>
    <message>
        <source> · 系统选区</source>
        <translation> · Pilihan sistem</translation>
    </message>
    <message>
        <source> · 自动复制选区（已更新剪贴板）</source>
        <translation> · Pilihan disalin secara automatik (papan keratan dikemas kini)</translation>
    </message>
    <message>
        <source>%.0f 毫秒</source>
        <translation>%.0f ms</translation>
    </message>
    <message>
        <source>%@ · 系统选区</source>
        <translation>%@ · Pilihan sistem</translation>
    </message>
    <message>
        <source>%@ · 自动复制选区（已更新剪贴板）</source>
        <translation>%@ · Pilihan disalin secara automatik (papan keratan dikemas kini)</translation>
    </message>
    <message>
        <source>%@（此安装未附带）</source>
        <translation>%@ (tidak disertakan dalam pemasangan ini)</translation>
    </message>
    <message>
        <source>%ld 秒</source>
        <translation>%ld s</translation>
    </message>
    <message>
        <source>%lld pt</source>
        <translation>%lld pt</translation>
    </message>
    <message>
        <source>1. 打开系统设置的“辅助功能”页面。
2. 找到 Tolvi，打开右侧开关。
3. 若列表没有此应用，点击“＋”添加当前应用。</source>
        <translation>1. Buka halaman Kebolehcapaian dalam tetapan desktop anda.
2. Hidupkan teknologi bantuan supaya Tolvi dapat membaca teks yang dipilih.
3. Jika Tolvi masih tidak dapat membaca teks, log keluar dan log masuk semula.</translation>
    </message>
    <message>
        <source>Another Tolvi instance is using the local model. Quit it and retry.</source>
        <translation>Satu lagi tika Tolvi sedang menggunakan model setempat. Tutup tika tersebut dan cuba lagi.</translation>
    </message>
    <message>
        <source>Cannot check the local model port.</source>
        <translation>Tidak dapat menyemak port model setempat.</translation>
    </message>
    <message>
        <source>Cannot generate local runtime credentials.</source>
        <translation>Tidak dapat menjana kelayakan masa jalan setempat.</translation>
    </message>
    <message>
        <source>Cannot open the local runtime lock.</source>
        <translation>Tidak dapat membuka fail kunci masa jalan setempat.</translation>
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
        <translation>JSON telah dieksport.</translation>
    </message>
    <message>
        <source>Local Hy-MT2 is not ready. Open Settings and start the local model.</source>
        <translation>Hy-MT2 setempat belum sedia. Buka Tetapan dan mulakan model setempat.</translation>
    </message>
    <message>
        <source>Local model did not become ready within 120 seconds.</source>
        <translation>Model setempat tidak sedia dalam masa 120 saat.</translation>
    </message>
    <message>
        <source>Local model did not stop. Quit Tolvi and try again.</source>
        <translation>Model setempat tidak berhenti. Keluar dari Tolvi dan cuba lagi.</translation>
    </message>
    <message>
        <source>Local model exited during startup. See hymt-server.log in Tolvi's data folder.</source>
        <translation>Model setempat keluar semasa dimulakan. Lihat hymt-server.log dalam folder data Tolvi.</translation>
    </message>
    <message>
        <source>Packaged runtime signature verification failed. Please reinstall Tolvi.</source>
        <translation>Pengesahan tandatangan masa jalan terbungkus gagal. Sila pasang semula Tolvi.</translation>
    </message>
    <message>
        <source>Packaged runtime verification failed. Please reinstall Tolvi.</source>
        <translation>Pengesahan masa jalan terbungkus gagal. Sila pasang semula Tolvi.</translation>
    </message>
    <message>
        <source>Proofreading</source>
        <translation>Baca pruf</translation>
    </message>
    <message>
        <source>Selected model is missing or failed checksum verification</source>
        <translation>Model yang dipilih tiada atau gagal pengesahan hasil tambah semak</translation>
    </message>
    <message>
        <source>The light model comes only with a packaged local runtime, which this installation does not have. Choose the Q4 model.</source>
        <translation>Model ringan hanya disertakan bersama masa jalan setempat terbungkus, yang tiada dalam pemasangan ini. Pilih model Q4.</translation>
    </message>
    <message>
        <source>The local model port is in use. Stop the other local model service and retry.</source>
        <translation>Port model setempat sedang digunakan. Hentikan perkhidmatan model setempat yang lain dan cuba lagi.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已下载并通过校验。</source>
        <translation>Tolvi %@ telah dimuat turun dan disahkan.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已可用，当前版本为 %@。</source>
        <translation>Tolvi %@ kini tersedia; versi anda ialah %@.</translation>
    </message>
    <message>
        <source>Tolvi %@ 是目前的最新版本。</source>
        <translation>Tolvi %@ ialah versi terkini yang tersedia.</translation>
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
        <translation>Ctrl+Alt+Ruang</translation>
    </message>
    <message>
        <source>⌃⌥T</source>
        <translation>Ctrl+Alt+T</translation>
    </message>
    <message>
        <source>下载已取消，可重新下载。</source>
        <translation>Muat turun dibatalkan. Anda boleh memuat turun semula.</translation>
    </message>
    <message>
        <source>下载模型（1.13 GB）</source>
        <translation>Muat turun model (1.13 GB)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Cina</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Ukraine</translation>
    </message>
    <message>
        <source>乌尔都语</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>Tukar ganti bahasa</translation>
    </message>
    <message>
        <source>以后</source>
        <translation>Kemudian</translation>
    </message>
    <message>
        <source>以后提醒我</source>
        <translation>Ingatkan saya kemudian</translation>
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
        <translation>Henti</translation>
    </message>
    <message>
        <source>关于 Tolvi</source>
        <translation>Perihal Tolvi</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Mati</translation>
    </message>
    <message>
        <source>准备好后可断网验证。首次使用可能需要下载语言资源。</source>
        <translation>Setelah sedia, anda boleh mengesahkannya di luar talian. Penggunaan pertama mungkin memerlukan muat turun sumber bahasa.</translation>
    </message>
    <message>
        <source>刷新列表</source>
        <translation>Segar semula senarai</translation>
    </message>
    <message>
        <source>匿名崩溃报告（可选）</source>
        <translation>Laporan ranap tanpa nama (pilihan)</translation>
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
        <translation>Pemberat asal (disimpan)</translation>
    </message>
    <message>
        <source>原应用</source>
        <translation>Apl sumber</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>Teks sumber</translation>
    </message>
    <message>
        <source>原文与译文字号</source>
        <translation>Saiz teks</translation>
    </message>
    <message>
        <source>原文语言</source>
        <translation>Bahasa sumber</translation>
    </message>
    <message>
        <source>原文语言和目标语言相同，请选择不同的目标语言。</source>
        <translation>Bahasa sumber dan bahasa sasaran adalah sama. Pilih bahasa sasaran yang lain.</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Versi baharu Tolvi tersedia</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>Batalkan muat turun</translation>
    </message>
    <message>
        <source>古吉拉特语</source>
        <translation>Gujarati</translation>
    </message>
    <message>
        <source>可用，未使用</source>
        <translation>Tersedia, tidak digunakan</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Mula</translation>
    </message>
    <message>
        <source>图片 · 识别语言：%@</source>
        <translation>Imej · Bahasa pengecaman: %@</translation>
    </message>
    <message>
        <source>图片太大，无法识别。</source>
        <translation>Imej terlalu besar untuk dicam.</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Turki</translation>
    </message>
    <message>
        <source>在 Finder 中显示模型</source>
        <translation>Tunjukkan model dalam pengurus fail</translation>
    </message>
    <message>
        <source>在原应用选中文字后按快捷键，即可打开翻译窗口。</source>
        <translation>Pilih teks dalam mana-mana apl dan tekan pintasan untuk membuka tetingkap terjemahan.</translation>
    </message>
    <message>
        <source>在浏览器中查看发布说明</source>
        <translation>Lihat nota keluaran dalam pelayar</translation>
    </message>
    <message>
        <source>复制润色结果</source>
        <translation>Salin teks yang ditulis semula</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>Salin terjemahan</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Penampilan</translation>
    </message>
    <message>
        <source>好</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>孟加拉语</source>
        <translation>Benggali</translation>
    </message>
    <message>
        <source>安装更新</source>
        <translation>Pasang kemas kini</translation>
    </message>
    <message>
        <source>完成 %ld 条测量。导出 JSON 可查看每条原文和译文。</source>
        <translation>%ld pengukuran selesai. Eksport JSON untuk melihat setiap teks sumber dan terjemahannya.</translation>
    </message>
    <message>
        <source>实验性润色：使用 Hy-MT2，请检查原意。</source>
        <translation>Penulisan semula percubaan dengan Hy-MT2. Pastikan maksudnya tidak berubah.</translation>
    </message>
    <message>
        <source>密码输入框中的内容不读取。</source>
        <translation>Teks dalam medan kata laluan tidak sekali-kali dibaca.</translation>
    </message>
    <message>
        <source>导入模型…</source>
        <translation>Import model…</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>Eksport JSON</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>Eksport gagal: </translation>
    </message>
    <message>
        <source>导出失败：%@</source>
        <translation>Eksport gagal: %@</translation>
    </message>
    <message>
        <source>将 GGUF 模型拖到这里</source>
        <translation>Lepaskan model GGUF di sini</translation>
    </message>
    <message>
        <source>尚未授权</source>
        <translation>Tidak diberikan</translation>
    </message>
    <message>
        <source>尚未检测</source>
        <translation>Belum disemak</translation>
    </message>
    <message>
        <source>屏幕区域 · 识别语言：%@</source>
        <translation>Kawasan skrin · Bahasa pengecaman: %@</translation>
    </message>
    <message>
        <source>屏幕区域翻译快捷键</source>
        <translation>Pintasan terjemahan kawasan skrin</translation>
    </message>
    <message>
        <source>已导入，尚未接入运行时</source>
        <translation>Diimport, belum digunakan oleh masa jalan</translation>
    </message>
    <message>
        <source>已找到本地模型，启用时会校验。</source>
        <translation>Model setempat ditemui. Model ini akan disahkan apabila dimulakan.</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>Diberikan</translation>
    </message>
    <message>
        <source>已是最新版本</source>
        <translation>Anda menggunakan versi terkini</translation>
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
        <translation>Tiada saluran kemas kini dikonfigurasikan; ini ialah versi yang dibina secara setempat.</translation>
    </message>
    <message>
        <source>开启前此提示会一直保留；授权后自动检测。</source>
        <translation>Notis ini kekal sehingga akses diberikan; status akses akan disemak semula secara automatik.</translation>
    </message>
    <message>
        <source>开启辅助功能，才能翻译其他应用的选中文字</source>
        <translation>Hidupkan kebolehcapaian untuk menterjemah teks yang dipilih dalam apl lain</translation>
    </message>
    <message>
        <source>引擎返回了空译文，未生成成功报告。</source>
        <translation>Enjin mengembalikan terjemahan kosong. Tiada laporan berjaya dihasilkan.</translation>
    </message>
    <message>
        <source>当前使用</source>
        <translation>Sedang digunakan</translation>
    </message>
    <message>
        <source>当前语言不可用</source>
        <translation>Bahasa semasa tidak tersedia</translation>
    </message>
    <message>
        <source>待发送报告超过 7 天后，会在应用下次处理报告时丢弃；关闭后取消发送并删除待发送报告，已送达的报告无法撤回。网络服务会处理 IP 地址，但不会将其存入报告或访问日志。</source>
        <translation>Laporan belum dihantar yang lebih lama daripada 7 hari akan dibuang apabila apl memproses laporan pada kali seterusnya. Mematikan pilihan ini akan membatalkan penghantaran dan memadamkan laporan yang belum dihantar; laporan yang telah dihantar tidak boleh ditarik balik. Perkhidmatan rangkaian memproses alamat IP tetapi tidak menyimpannya dalam laporan atau log akses.</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Jerman</translation>
    </message>
    <message>
        <source>快捷键可能被其他应用占用（%ld），请换一个。</source>
        <translation>Pintasan ini mungkin sedang digunakan oleh apl lain (%ld). Pilih pintasan yang lain.</translation>
    </message>
    <message>
        <source>快捷键监听不可用。</source>
        <translation>Pintasan tidak tersedia.</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Itali</translation>
    </message>
    <message>
        <source>打开辅助功能设置</source>
        <translation>Buka tetapan kebolehcapaian</translation>
    </message>
    <message>
        <source>报告发送已关闭，但无法删除本地待发送报告。请检查本机文件权限后重启应用重试。</source>
        <translation>Penghantaran laporan telah dimatikan, tetapi laporan setempat yang belum dihantar tidak dapat dipadamkan. Semak kebenaran fail, kemudian mulakan semula apl dan cuba lagi.</translation>
    </message>
    <message>
        <source>报告绝不包含原文、译文、选中的文字、剪贴板内容、电子邮件地址、设备标识符、用户名或文件路径。</source>
        <translation>Laporan tidak sekali-kali mengandungi teks sumber, terjemahan, teks terpilih, kandungan papan keratan, alamat e-mel, pengecam peranti, nama pengguna atau laluan fail.</translation>
    </message>
    <message>
        <source>拖动鼠标框选要翻译的文字 · Enter 选择整个屏幕 · Esc 取消</source>
        <translation>Seret pada teks untuk diterjemah · Enter: seluruh skrin · Esc: batal</translation>
    </message>
    <message>
        <source>按快捷键后拖动鼠标框选屏幕上的文字，即可识别并翻译，适用于图片和无法选中的文字。</source>
        <translation>Tekan pintasan, kemudian seret tetikus pada teks di skrin untuk mengecam dan menterjemahkannya: untuk imej dan teks yang tidak boleh dipilih.</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Czech</translation>
    </message>
    <message>
        <source>操作与启动</source>
        <translation>Kelakuan dan permulaan</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>Operasi gagal</translation>
    </message>
    <message>
        <source>文字已识别，点击翻译开始。</source>
        <translation>Teks telah dicam. Klik “Terjemah” untuk bermula.</translation>
    </message>
    <message>
        <source>文字识别引擎无法加载语言数据。请重新安装 tesseract-ocr 的语言数据软件包。</source>
        <translation>Enjin pengecaman teks tidak dapat memuatkan data bahasanya. Pasang semula pakej data bahasa tesseract-ocr.</translation>
    </message>
    <message>
        <source>文字识别超时。请选择较小的区域后再试。</source>
        <translation>Pengecaman teks mengambil masa terlalu lama. Pilih kawasan yang lebih kecil dan cuba lagi.</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>Skrin tidak dapat ditangkap.</translation>
    </message>
    <message>
        <source>无法更改登录启动：</source>
        <translation>Tidak dapat menukar pelancaran semasa log masuk: </translation>
    </message>
    <message>
        <source>无法更改登录启动：%@</source>
        <translation>Tidak dapat menukar pelancaran semasa log masuk: %@</translation>
    </message>
    <message>
        <source>无法保存设置：</source>
        <translation>Tidak dapat menyimpan tetapan: </translation>
    </message>
    <message>
        <source>无法保存设置：%@</source>
        <translation>Tidak dapat menyimpan tetapan: %@</translation>
    </message>
    <message>
        <source>无法监听快捷键（%ld）。</source>
        <translation>Tidak dapat mendengar pintasan (%ld).</translation>
    </message>
    <message>
        <source>无法读取这张图片。</source>
        <translation>Imej ini tidak dapat dibaca.</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Jepun</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>Tunjukkan tetingkap utama</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Kemas kini gagal</translation>
    </message>
    <message>
        <source>更新已交给系统的软件安装程序。</source>
        <translation>Kemas kini telah diserahkan kepada pemasang perisian desktop.</translation>
    </message>
    <message>
        <source>更新已准备好安装</source>
        <translation>Sedia untuk dipasang</translation>
    </message>
    <message>
        <source>更新已安装</source>
        <translation>Kemas kini dipasang</translation>
    </message>
    <message>
        <source>本地存在同名模型，请移走后重试下载。</source>
        <translation>Model dengan nama yang sama sudah wujud. Alihkan model tersebut ke tempat lain dan muat turun semula.</translation>
    </message>
    <message>
        <source>本地模型</source>
        <translation>Model setempat</translation>
    </message>
    <message>
        <source>本机推理服务返回 HTTP %ld，未生成成功报告。</source>
        <translation>Perkhidmatan inferens setempat mengembalikan HTTP %ld. Tiada laporan berjaya dihasilkan.</translation>
    </message>
    <message>
        <source>本机服务的模型与 所选 Hy-MT2 模型不符，已停止翻译。</source>
        <translation>Perkhidmatan setempat menjalankan model yang berbeza daripada model Hy-MT2 yang dipilih. Terjemahan dihentikan.</translation>
    </message>
    <message>
        <source>本机离线识别，图像不会离开这台电脑</source>
        <translation>Pengecaman luar talian; imej tidak pernah meninggalkan komputer ini</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Kebenaran</translation>
    </message>
    <message>
        <source>查看模型文件</source>
        <translation>Tunjukkan fail model</translation>
    </message>
    <message>
        <source>校验失败：请将这个模型文件移出模型文件夹，刷新后重新下载。</source>
        <translation>Pengesahan gagal: alihkan fail model ini keluar dari folder model, segar semula, kemudian muat turun semula.</translation>
    </message>
    <message>
        <source>桌面已绑定：%@</source>
        <translation>Ditetapkan oleh desktop: %@</translation>
    </message>
    <message>
        <source>桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。</source>
        <translation>Desktop menolak tangkapan skrin. Benarkan Tolvi mengambil tangkapan skrin dalam tetapan privasi desktop, kemudian cuba lagi.</translation>
    </message>
    <message>
        <source>桌面未绑定快捷键。请重新选择快捷键，或在桌面的键盘设置中设置。</source>
        <translation>Desktop tidak menetapkan pintasan. Pilih pintasan sekali lagi atau tetapkannya dalam tetapan papan kekunci desktop.</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>Semak kemas kini…</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>Semak</translation>
    </message>
    <message>
        <source>模型下载失败，请检查网络后重试。</source>
        <translation>Muat turun model gagal. Semak rangkaian anda dan cuba lagi.</translation>
    </message>
    <message>
        <source>模型已下载，可开始翻译。</source>
        <translation>Model telah dimuat turun. Anda boleh mula menterjemah.</translation>
    </message>
    <message>
        <source>模型文件大小不正确，请重新下载。</source>
        <translation>Saiz fail model tidak betul. Muat turun semula.</translation>
    </message>
    <message>
        <source>模型文件约 %@；运行内存另计。登录启动应用不会自动启动模型服务。</source>
        <translation>Saiz fail model adalah kira-kira %@; memori untuk menjalankannya diperlukan sebagai tambahan. Melancarkan apl semasa log masuk tidak memulakan perkhidmatan model.</translation>
    </message>
    <message>
        <source>模型更新需验证新权重和推理运行时的兼容性，当前固定使用已验证的 %@ 版本。</source>
        <translation>Kemas kini model memerlukan pengesahan pemberat baharu dengan masa jalan inferens; buat masa ini, versi %@ yang telah disahkan digunakan.</translation>
    </message>
    <message>
        <source>模型未正常结束输出，可能达到长度限制；未记录为成功翻译。</source>
        <translation>Model tidak menamatkan outputnya secara normal, mungkin kerana mencapai had panjang. Tidak direkodkan sebagai terjemahan yang berjaya.</translation>
    </message>
    <message>
        <source>模型校验失败，请重新下载。</source>
        <translation>Pengesahan model gagal. Muat turun semula.</translation>
    </message>
    <message>
        <source>模型返回了空译文，未记录为成功翻译。</source>
        <translation>Model mengembalikan terjemahan kosong. Tidak direkodkan sebagai terjemahan yang berjaya.</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>Memuat turun kemas kini…</translation>
    </message>
    <message>
        <source>正在下载模型…</source>
        <translation>Memuat turun model…</translation>
    </message>
    <message>
        <source>正在从原应用获取文字</source>
        <translation>Mendapatkan teks daripada apl sumber</translation>
    </message>
    <message>
        <source>正在准备翻译引擎</source>
        <translation>Menyediakan enjin terjemahan</translation>
    </message>
    <message>
        <source>正在准备语言资源并运行…</source>
        <translation>Menyediakan sumber bahasa dan menjalankan…</translation>
    </message>
    <message>
        <source>正在安装更新…</source>
        <translation>Memasang kemas kini…</translation>
    </message>
    <message>
        <source>正在校验更新…</source>
        <translation>Mengesahkan kemas kini…</translation>
    </message>
    <message>
        <source>正在校验模型…</source>
        <translation>Mengesahkan model…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>Menyemak kemas kini…</translation>
    </message>
    <message>
        <source>正在检查本机模型并翻译…</source>
        <translation>Menyemak model setempat dan menterjemah…</translation>
    </message>
    <message>
        <source>正在润色原文</source>
        <translation>Menulis semula teks sumber</translation>
    </message>
    <message>
        <source>正在生成译文</source>
        <translation>Menjana terjemahan</translation>
    </message>
    <message>
        <source>正在获取选中文字…</source>
        <translation>Mendapatkan teks yang dipilih…</translation>
    </message>
    <message>
        <source>正在识别文字</source>
        <translation>Mengecam teks</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>Mengecam teks…</translation>
    </message>
    <message>
        <source>正在读取原应用的选中文字…</source>
        <translation>Membaca teks yang dipilih dalam apl sumber…</translation>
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
        <translation>Pemasangan ini tidak menyertakan model ringan 1.25-bit, jadi hanya model Q4 boleh dijalankan: setelah dimuat turun atau diimport, llama-server sistem (%@) akan menjalankannya.</translation>
    </message>
    <message>
        <source>此应用尚未开放所选的 Hy-MT2 目标语言。</source>
        <translation>Apl ini belum menawarkan bahasa sasaran Hy-MT2 yang dipilih.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译屏幕区域”操作或命令 tolvi --translate-region 设置快捷键。</source>
        <translation>Desktop ini tidak menyediakan pintasan global kepada apl. Dalam tetapan papan kekunci desktop, tetapkan pintasan untuk tindakan “Terjemah kawasan skrin” atau untuk perintah tolvi --translate-region.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。</source>
        <translation>Desktop ini tidak menyediakan pintasan global kepada apl. Dalam tetapan papan kekunci desktop, tetapkan pintasan untuk tindakan “Terjemah teks yang dipilih” atau untuk perintah tolvi --translate-selection.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供屏幕截图，无法翻译屏幕区域。</source>
        <translation>Desktop ini tidak membenarkan apl mengambil tangkapan skrin, jadi kawasan skrin tidak dapat diterjemahkan.</translation>
    </message>
    <message>
        <source>没有可读取的来源应用。请回到原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>Tiada apl sumber untuk dibaca. Kembali ke apl, pilih teks, kemudian klik ikon Tolvi dalam dulang sistem pada panel.</translation>
    </message>
    <message>
        <source>没有识别出文字。</source>
        <translation>Tiada teks dicam.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。此桌面不允许自动复制：请在支持辅助功能的应用中选中文字，或复制文字后在主窗口中翻译。</source>
        <translation>Tiada teks terpilih yang dapat dibaca. Desktop ini tidak membenarkan penyalinan automatik: pilih teks dalam apl yang menyokong kebolehcapaian, atau salin teks itu dan terjemahkannya dalam tetingkap utama.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。</source>
        <translation>Tiada teks terpilih yang dapat dibaca. Apl ini mungkin tidak mendedahkan pilihannya atau tidak bertindak balas terhadap penyalinan automatik. Pilih teks sekali lagi dan cuba semula.</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Perancis</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Poland</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Parsi</translation>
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
        <translation>Cerah</translation>
    </message>
    <message>
        <source>润色目前支持中文和英文，请输入完整句子。</source>
        <translation>Buat masa ini, penulisan semula hanya menyokong bahasa Cina dan Inggeris. Sila masukkan ayat yang lengkap.</translation>
    </message>
    <message>
        <source>润色结果</source>
        <translation>Teks ditulis semula</translation>
    </message>
    <message>
        <source>润色风格</source>
        <translation>Gaya penulisan semula</translation>
    </message>
    <message>
        <source>润色（实验性）</source>
        <translation>Tulis semula (percubaan)</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Gelap</translation>
    </message>
    <message>
        <source>混元 Hy-MT2 · 本机模型</source>
        <translation>Hunyuan Hy-MT2 · Model setempat</translation>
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
        <translation>Model Hunyuan dimulakan</translation>
    </message>
    <message>
        <source>混元模型未就绪</source>
        <translation>Model Hunyuan belum sedia</translation>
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
        <translation>Versi dan kemas kini</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Bahasa antara muka</translation>
    </message>
    <message>
        <source>登录时启动应用</source>
        <translation>Lancarkan semasa log masuk</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>Bahasa sasaran</translation>
    </message>
    <message>
        <source>目标语言已切换。</source>
        <translation>Bahasa sasaran telah ditukar.</translation>
    </message>
    <message>
        <source>离线桌面翻译。</source>
        <translation>Terjemahan desktop luar talian.</translation>
    </message>
    <message>
        <source>立即安装</source>
        <translation>Pasang sekarang</translation>
    </message>
    <message>
        <source>等待系统批准，请在登录项中允许此应用。</source>
        <translation>Menunggu kelulusan sistem. Benarkan apl ini dalam item log masuk.</translation>
    </message>
    <message>
        <source>等待译文</source>
        <translation>Menunggu terjemahan</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>Cina (Ringkas)</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Cina (Tradisional)</translation>
    </message>
    <message>
        <source>结果可能改变了原意，已拦截。请重试。</source>
        <translation>Hasil ini mungkin telah mengubah maksud, jadi ia telah disekat. Sila cuba lagi.</translation>
    </message>
    <message>
        <source>缅甸语</source>
        <translation>Burma</translation>
    </message>
    <message>
        <source>编码失败：</source>
        <translation>Pengekodan gagal: </translation>
    </message>
    <message>
        <source>编码失败：%@</source>
        <translation>Pengekodan gagal: %@</translation>
    </message>
    <message>
        <source>缺少文字识别的语言数据。请安装 Debian 软件包 %@。</source>
        <translation>Data pengecaman teks untuk bahasa ini tiada. Pasang pakej Debian %@.</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Terjemah</translation>
    </message>
    <message>
        <source>翻译完成。</source>
        <translation>Terjemahan selesai.</translation>
    </message>
    <message>
        <source>翻译屏幕区域…</source>
        <translation>Terjemah kawasan skrin…</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>Enjin terjemahan</translation>
    </message>
    <message>
        <source>翻译窗口保持置顶</source>
        <translation>Kekalkan tetingkap terjemahan di atas</translation>
    </message>
    <message>
        <source>翻译设置已更改，请按当前设置重新翻译。</source>
        <translation>Tetapan terjemahan telah berubah. Terjemah semula dengan tetapan semasa.</translation>
    </message>
    <message>
        <source>翻译选中文字</source>
        <translation>Terjemah teks yang dipilih</translation>
    </message>
    <message>
        <source>翻译选区</source>
        <translation>Terjemah pilihan</translation>
    </message>
    <message>
        <source>自动下载并安装更新</source>
        <translation>Muat turun dan pasang kemas kini secara automatik</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>Semak kemas kini secara automatik</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>Kesan secara automatik</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>Kesan automatik</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Inggeris</translation>
    </message>
    <message>
        <source>苹果内置翻译</source>
        <translation>Terjemahan luar talian sistem (Apertium)</translation>
    </message>
    <message>
        <source>苹果内置翻译 · 首次使用可能需要下载语言资源</source>
        <translation>Terjemahan luar talian sistem (Apertium) · pasangan bahasa dipasang sebagai pakej sistem</translation>
    </message>
    <message>
        <source>苹果的语言选项来自本机系统；首次使用可能需要下载语言资源。混元的语言质量需按实际文本检查。</source>
        <translation>Bahasa enjin sistem ialah pasangan bahasa Apertium yang dipasang pada komputer ini. Semak kualiti Hunyuan dengan teks anda sendiri.</translation>
    </message>
    <message>
        <source>苹果翻译不支持此语言组合，或原文与目标语言相同。请调整语言设置。</source>
        <translation>Terjemahan sistem (Apertium) tidak menyokong pasangan bahasa ini, atau bahasa sumber dan sasaran adalah sama. Laraskan tetapan bahasa.</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Belanda</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Filipina</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Portugis</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Sepanyol</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Tetapan</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>Tetapan…</translation>
    </message>
    <message>
        <source>识别已取消。</source>
        <translation>Pengecaman dibatalkan.</translation>
    </message>
    <message>
        <source>识别结果可能有误，请核对原文后点击翻译。</source>
        <translation>Teks yang dicam mungkin mengandungi ralat. Semaknya, kemudian klik “Terjemah”.</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Diagnostik</translation>
    </message>
    <message>
        <source>译为</source>
        <translation>Terjemah ke</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Terjemahan</translation>
    </message>
    <message>
        <source>译文将显示在这里</source>
        <translation>Terjemahan dipaparkan di sini</translation>
    </message>
    <message>
        <source>请先下载 Hy-MT2 Q4 模型，再开始翻译。</source>
        <translation>Muat turun model Hy-MT2 Q4 dahulu, kemudian mula menterjemah.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>Pilih teks dalam apl, kemudian klik ikon Tolvi dalam dulang sistem pada panel.</translation>
    </message>
    <message>
        <source>请输入非空原文。</source>
        <translation>Sila masukkan teks sumber.</translation>
    </message>
    <message>
        <source>请输入非空文本，并至少运行一次。</source>
        <translation>Masukkan teks dan jalankan sekurang-kurangnya sekali.</translation>
    </message>
    <message>
        <source>读取已取消。</source>
        <translation>Pembacaan dibatalkan.</translation>
    </message>
    <message>
        <source>读取期间来源应用或剪贴板发生变化，已停止读取。请回到原应用重新选中文字。</source>
        <translation>Apl sumber atau papan keratan berubah semasa pembacaan, jadi pembacaan dihentikan. Kembali ke apl dan pilih teks sekali lagi.</translation>
    </message>
    <message>
        <source>读取选区后自动翻译</source>
        <translation>Terjemah secara automatik selepas membaca pilihan</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Vietnam</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Ikut sistem</translation>
    </message>
    <message>
        <source>跳过此版本</source>
        <translation>Langkau versi ini</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Kemas kini perisian</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Kebolehcapaian</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>运行失败：</source>
        <translation>Larian gagal: </translation>
    </message>
    <message>
        <source>运行失败：%@</source>
        <translation>Larian gagal: %@</translation>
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
        <translation>Pilihan telah dibaca. Klik “Terjemah” untuk bermula.</translation>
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
        <translation>Mulakan semula Tolvi untuk menggunakan versi baharu.</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>Semak semula</translation>
    </message>
    <message>
        <source>重新检测权限</source>
        <translation>Semak kebenaran semula</translation>
    </message>
    <message>
        <source>重新读取选区</source>
        <translation>Baca pilihan semula</translation>
    </message>
    <message>
        <source>重新选择屏幕区域</source>
        <translation>Pilih kawasan lain</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Arab</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>Dasar privasi</translation>
    </message>
    <message>
        <source>需要辅助功能权限。请点“打开辅助功能设置”，在系统设置中启用 Tolvi，然后回原应用重新选中文字。</source>
        <translation>Akses kebolehcapaian diperlukan. Klik “Buka tetapan kebolehcapaian”, hidupkan teknologi bantuan untuk Tolvi, kemudian kembali ke apl dan pilih teks sekali lagi.</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Korea</translation>
    </message>
    <message>
        <source>首次使用需要下载。完成后可离线翻译，测试时模型运行内存约 2.5 GB，实际用量可能变化。</source>
        <translation>Penggunaan pertama memerlukan muat turun. Selepas itu, anda boleh menterjemah di luar talian. Dalam ujian, model menggunakan kira-kira 2.5 GB memori; penggunaan sebenar mungkin berbeza.</translation>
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
        <translation>Dimatikan secara lalai. Apabila dihidupkan, hanya jenis ranap, versi apl dan Linux, seni bina CPU serta lokasi tindanan kod apl akan dihantar.</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>Enjin lalai</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再按 %@。</source>
        <translation>Pilih teks dalam apl, kemudian tekan %@.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再从主窗口的“翻译”菜单选择“翻译选中文字”。</source>
        <translation>Pilih teks dalam apl, kemudian pilih “Terjemah teks yang dipilih” daripada menu “Terjemah” pada tetingkap utama.</translation>
    </message>
    <message>
        <source>另一个 Tolvi 正在下载这个模型。</source>
        <translation>Tolvi lain sedang memuat turun model ini.</translation>
    </message>
    <message>
        <source>下载中断：连接长时间没有收到数据。已下载的部分已保留，可继续下载。</source>
        <translation>Muat turun terganggu: tiada data diterima untuk masa yang lama. Bahagian yang telah dimuat turun disimpan; anda boleh teruskan.</translation>
    </message>
    <message>
        <source>下载中断。已下载的部分已保留，可继续下载。</source>
        <translation>Muat turun terganggu. Bahagian yang telah dimuat turun disimpan; anda boleh teruskan.</translation>
    </message>
    <message>
        <source>下载已暂停，已下载的部分已保留，可继续下载。</source>
        <translation>Muat turun dijeda. Bahagian yang telah dimuat turun disimpan; anda boleh teruskan.</translation>
    </message>
    <message>
        <source>继续下载（已下载 %@）</source>
        <translation>Teruskan muat turun (%@ telah dimuat turun)</translation>
    </message>
    <message>
        <source>删除已下载的部分</source>
        <translation>Padam bahagian yang telah dimuat turun</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余不到 1 分钟</source>
        <translation>%@/s · kurang daripada 1 minit lagi</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余约 %lld 分钟</source>
        <translation>%@/s · kira-kira %lld minit lagi</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：请先下载或导入 Hy-MT2 Q4 模型。</source>
        <translation>Penulisan semula memerlukan model setempat yang boleh dijalankan: muat turun atau import model Hy-MT2 Q4 dahulu.</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：此安装未附带本地运行时，也没有找到系统的 llama-server（%@）。</source>
        <translation>Penulisan semula memerlukan model setempat yang boleh dijalankan: pemasangan ini tidak menyertakan masa jalan setempat, dan llama-server sistem (%@) tidak ditemui.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。</source>
        <translation>Desktop (atau aplikasi lain) sudah menggunakan Ctrl+Alt+T; banyak desktop membuka terminal dengannya. Pilih Ctrl+Alt+Ruang sebagai ganti.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。</source>
        <translation>Desktop (atau aplikasi lain) sudah menggunakan Ctrl+Alt+Ruang. Pilih Ctrl+Alt+T sebagai ganti.</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。下载 Hy-MT2 Q4 模型后，可用本地模型翻译：</source>
        <translation>Terjemahan luar talian sistem (Apertium) tidak menyokong bahasa yang dipilih. Muat turun model Hy-MT2 Q4 untuk menterjemahkannya dengan model setempat:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。本地模型 Hy-MT2 Q4 可以翻译：</source>
        <translation>Terjemahan luar talian sistem (Apertium) tidak menyokong bahasa yang dipilih. Model setempat Hy-MT2 Q4 boleh menterjemahkannya:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。请选择它支持的语言：</source>
        <translation>Terjemahan luar talian sistem (Apertium) tidak menyokong bahasa yang dipilih. Pilih bahasa yang disokongnya:</translation>
    </message>
    <message>
        <source>改用本地模型翻译</source>
        <translation>Terjemah dengan model setempat</translation>
    </message>
</context>
</TS>
