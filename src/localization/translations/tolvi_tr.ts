<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Localizable</name>
    <message>
        <source> · 系统选区</source>
        <translation> · Sistem seçimi</translation>
    </message>
    <message>
        <source> · 自动复制选区（已更新剪贴板）</source>
        <translation> · Seçim otomatik olarak kopyalandı (pano güncellendi)</translation>
    </message>
    <message>
        <source>%.0f 毫秒</source>
        <translation>%.0f ms</translation>
    </message>
    <message>
        <source>%@ · 系统选区</source>
        <translation>%@ · Sistem seçimi</translation>
    </message>
    <message>
        <source>%@ · 自动复制选区（已更新剪贴板）</source>
        <translation>%@ · Seçim otomatik olarak kopyalandı (pano güncellendi)</translation>
    </message>
    <message>
        <source>%@（此安装未附带）</source>
        <translation>%@ (bu kurulumda yok)</translation>
    </message>
    <message>
        <source>%ld 秒</source>
        <translation>%ld sn</translation>
    </message>
    <message>
        <source>%lld pt</source>
        <translation>%lld pt</translation>
    </message>
    <message>
        <source>1. 打开系统设置的“辅助功能”页面。
2. 找到 Tolvi，打开右侧开关。
3. 若列表没有此应用，点击“＋”添加当前应用。</source>
        <translation>1. Masaüstü ayarlarınızda Erişilebilirlik sayfasını açın.
2. Tolvi’nin seçili metni okuyabilmesi için yardımcı teknolojileri açın.
3. Tolvi hâlâ metni okuyamıyorsa oturumu kapatıp yeniden açın.</translation>
    </message>
    <message>
        <source>Another Tolvi instance is using the local model. Quit it and retry.</source>
        <translation>Başka bir Tolvi örneği yerel modeli kullanıyor. O örnekten çıkıp yeniden deneyin.</translation>
    </message>
    <message>
        <source>Cannot check the local model port.</source>
        <translation>Yerel model bağlantı noktası denetlenemiyor.</translation>
    </message>
    <message>
        <source>Cannot generate local runtime credentials.</source>
        <translation>Yerel çalışma zamanı kimlik bilgileri oluşturulamıyor.</translation>
    </message>
    <message>
        <source>Cannot open the local runtime lock.</source>
        <translation>Yerel çalışma zamanı kilidi açılamıyor.</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Samimi</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Resmî</translation>
    </message>
    <message>
        <source>JSON 已导出。</source>
        <translation>JSON dışa aktarıldı.</translation>
    </message>
    <message>
        <source>Local Hy-MT2 is not ready. Open Settings and start the local model.</source>
        <translation>Yerel Hy-MT2 hazır değil. Ayarlar’ı açıp yerel modeli başlatın.</translation>
    </message>
    <message>
        <source>Local model did not become ready within 120 seconds.</source>
        <translation>Yerel model 120 saniye içinde hazır olmadı.</translation>
    </message>
    <message>
        <source>Local model did not stop. Quit Tolvi and try again.</source>
        <translation>Yerel model durmadı. Tolvi’den çıkıp yeniden deneyin.</translation>
    </message>
    <message>
        <source>Local model exited during startup. See hymt-server.log in Tolvi's data folder.</source>
        <translation>Yerel model başlatılırken kapandı. Tolvi’nin veri klasöründeki hymt-server.log dosyasına bakın.</translation>
    </message>
    <message>
        <source>Packaged runtime signature verification failed. Please reinstall Tolvi.</source>
        <translation>Paketlenmiş çalışma zamanının imza doğrulaması başarısız oldu. Lütfen Tolvi’yi yeniden yükleyin.</translation>
    </message>
    <message>
        <source>Packaged runtime verification failed. Please reinstall Tolvi.</source>
        <translation>Paketlenmiş çalışma zamanı doğrulanamadı. Lütfen Tolvi’yi yeniden yükleyin.</translation>
    </message>
    <message>
        <source>Proofreading</source>
        <translation>Düzeltme</translation>
    </message>
    <message>
        <source>Selected model is missing or failed checksum verification</source>
        <translation>Seçilen model eksik veya sağlama toplamı doğrulaması başarısız oldu</translation>
    </message>
    <message>
        <source>The light model comes only with a packaged local runtime, which this installation does not have. Choose the Q4 model.</source>
        <translation>Hafif model yalnızca paketlenmiş yerel çalışma zamanıyla birlikte gelir ve bu kurulumda bu çalışma zamanı yok. Q4 modelini seçin.</translation>
    </message>
    <message>
        <source>The local model port is in use. Stop the other local model service and retry.</source>
        <translation>Yerel model bağlantı noktası kullanımda. Diğer yerel model hizmetini durdurup yeniden deneyin.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已下载并通过校验。</source>
        <translation>Tolvi %@ indirildi ve doğrulandı.</translation>
    </message>
    <message>
        <source>Tolvi %@ 已可用，当前版本为 %@。</source>
        <translation>Tolvi %@ kullanıma sunuldu; sizdeki sürüm %@.</translation>
    </message>
    <message>
        <source>Tolvi %@ 是目前的最新版本。</source>
        <translation>Tolvi %@ mevcut en yeni sürümdür.</translation>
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
        <translation>Ctrl+Alt+Boşluk</translation>
    </message>
    <message>
        <source>⌃⌥T</source>
        <translation>Ctrl+Alt+T</translation>
    </message>
    <message>
        <source>下载已取消，可重新下载。</source>
        <translation>İndirme iptal edildi. Yeniden indirebilirsiniz.</translation>
    </message>
    <message>
        <source>下载模型（1.13 GB）</source>
        <translation>Modeli İndir (1,13 GB)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Çince</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Ukraynaca</translation>
    </message>
    <message>
        <source>乌尔都语</source>
        <translation>Urduca</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>Dillerin Yerini Değiştir</translation>
    </message>
    <message>
        <source>以后</source>
        <translation>Daha Sonra</translation>
    </message>
    <message>
        <source>以后提醒我</source>
        <translation>Daha Sonra Hatırlat</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Rusça</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>关于 Tolvi</source>
        <translation>Tolvi Hakkında</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>准备好后可断网验证。首次使用可能需要下载语言资源。</source>
        <translation>Hazır olduğunda çevrimdışı olarak doğrulayabilirsiniz. İlk kullanımda dil kaynaklarının indirilmesi gerekebilir.</translation>
    </message>
    <message>
        <source>刷新列表</source>
        <translation>Listeyi Yenile</translation>
    </message>
    <message>
        <source>匿名崩溃报告（可选）</source>
        <translation>Anonim Çökme Raporları (İsteğe Bağlı)</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Hintçe</translation>
    </message>
    <message>
        <source>印尼语</source>
        <translation>Endonezce</translation>
    </message>
    <message>
        <source>原始权重（保留）</source>
        <translation>Özgün ağırlıklar (korundu)</translation>
    </message>
    <message>
        <source>原应用</source>
        <translation>Kaynak uygulama</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>Kaynak metin</translation>
    </message>
    <message>
        <source>原文与译文字号</source>
        <translation>Metin Boyutu</translation>
    </message>
    <message>
        <source>原文语言</source>
        <translation>Kaynak Dil</translation>
    </message>
    <message>
        <source>原文语言和目标语言相同，请选择不同的目标语言。</source>
        <translation>Kaynak ve hedef dil aynı. Farklı bir hedef dil seçin.</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Tolvi’nin yeni bir sürümü kullanıma sunuldu</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>İndirmeyi İptal Et</translation>
    </message>
    <message>
        <source>古吉拉特语</source>
        <translation>Güceratça</translation>
    </message>
    <message>
        <source>可用，未使用</source>
        <translation>Kullanılabilir, kullanımda değil</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>图片 · 识别语言：%@</source>
        <translation>Görsel · Tanıma dili: %@</translation>
    </message>
    <message>
        <source>图片太大，无法识别。</source>
        <translation>Görsel, tanınamayacak kadar büyük.</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>在 Finder 中显示模型</source>
        <translation>Modelleri Dosya Yöneticisinde Göster</translation>
    </message>
    <message>
        <source>在原应用选中文字后按快捷键，即可打开翻译窗口。</source>
        <translation>Herhangi bir uygulamada metin seçin ve çeviri penceresini açmak için kısayola basın.</translation>
    </message>
    <message>
        <source>在浏览器中查看发布说明</source>
        <translation>Sürüm notlarını tarayıcıda görüntüle</translation>
    </message>
    <message>
        <source>复制润色结果</source>
        <translation>Yeniden Yazılan Metni Kopyala</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>Çeviriyi Kopyala</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>好</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>孟加拉语</source>
        <translation>Bengalce</translation>
    </message>
    <message>
        <source>安装更新</source>
        <translation>Güncellemeyi Yükle</translation>
    </message>
    <message>
        <source>完成 %ld 条测量。导出 JSON 可查看每条原文和译文。</source>
        <translation>%ld ölçüm tamamlandı. Her kaynak metni ve çevirisini görmek için JSON olarak dışa aktarın.</translation>
    </message>
    <message>
        <source>实验性润色：使用 Hy-MT2，请检查原意。</source>
        <translation>Hy-MT2 ile deneysel yeniden yazma. Anlamın değişmediğini kontrol edin.</translation>
    </message>
    <message>
        <source>密码输入框中的内容不读取。</source>
        <translation>Parola alanlarındaki metin hiçbir zaman okunmaz.</translation>
    </message>
    <message>
        <source>导入模型…</source>
        <translation>Model İçe Aktar…</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>JSON Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>Dışa aktarma başarısız oldu: </translation>
    </message>
    <message>
        <source>导出失败：%@</source>
        <translation>Dışa aktarma başarısız oldu: %@</translation>
    </message>
    <message>
        <source>将 GGUF 模型拖到这里</source>
        <translation>GGUF modellerini buraya bırakın</translation>
    </message>
    <message>
        <source>尚未授权</source>
        <translation>Verilmedi</translation>
    </message>
    <message>
        <source>尚未检测</source>
        <translation>Denetlenmedi</translation>
    </message>
    <message>
        <source>屏幕区域 · 识别语言：%@</source>
        <translation>Ekran bölgesi · Tanıma dili: %@</translation>
    </message>
    <message>
        <source>屏幕区域翻译快捷键</source>
        <translation>Ekran Bölgesi Çevirisi Kısayolu</translation>
    </message>
    <message>
        <source>已导入，尚未接入运行时</source>
        <translation>İçe aktarıldı, henüz çalışma zamanı tarafından kullanılmıyor</translation>
    </message>
    <message>
        <source>已找到本地模型，启用时会校验。</source>
        <translation>Yerel model bulundu. Başlatıldığında doğrulanır.</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>Verildi</translation>
    </message>
    <message>
        <source>已是最新版本</source>
        <translation>Sürümünüz güncel</translation>
    </message>
    <message>
        <source>希伯来语</source>
        <translation>İbranice</translation>
    </message>
    <message>
        <source>帮助与隐私</source>
        <translation>Yardım ve Gizlilik</translation>
    </message>
    <message>
        <source>应用更新渠道尚未配置；当前使用本机编译版本。</source>
        <translation>Güncelleme kanalı yapılandırılmamış; bu, yerel olarak derlenmiş bir sürüm.</translation>
    </message>
    <message>
        <source>开启前此提示会一直保留；授权后自动检测。</source>
        <translation>Bu bildirim erişim izni verilene kadar görünür kalır; izin otomatik olarak yeniden denetlenir.</translation>
    </message>
    <message>
        <source>开启辅助功能，才能翻译其他应用的选中文字</source>
        <translation>Diğer uygulamalarda seçilen metni çevirmek için erişilebilirliği açın</translation>
    </message>
    <message>
        <source>引擎返回了空译文，未生成成功报告。</source>
        <translation>Motor boş bir çeviri döndürdü. Başarılı rapor oluşturulmadı.</translation>
    </message>
    <message>
        <source>当前使用</source>
        <translation>Kullanımda</translation>
    </message>
    <message>
        <source>当前语言不可用</source>
        <translation>Geçerli dil kullanılamıyor</translation>
    </message>
    <message>
        <source>待发送报告超过 7 天后，会在应用下次处理报告时丢弃；关闭后取消发送并删除待发送报告，已送达的报告无法撤回。网络服务会处理 IP 地址，但不会将其存入报告或访问日志。</source>
        <translation>7 günden eski bekleyen raporlar, uygulama raporları bir sonraki kez işlediğinde atılır. Bu seçeneği kapatmak gönderimi iptal eder ve bekleyen raporları siler; önceden iletilmiş raporlar geri çekilemez. Ağ hizmeti IP adreslerini işler ancak bunları raporlarda veya erişim günlüklerinde saklamaz.</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Almanca</translation>
    </message>
    <message>
        <source>快捷键可能被其他应用占用（%ld），请换一个。</source>
        <translation>Kısayol başka bir uygulama tarafından kullanılıyor olabilir (%ld). Farklı bir kısayol seçin.</translation>
    </message>
    <message>
        <source>快捷键监听不可用。</source>
        <translation>Kısayol kullanılamıyor.</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>İtalyanca</translation>
    </message>
    <message>
        <source>打开辅助功能设置</source>
        <translation>Erişilebilirlik Ayarlarını Aç</translation>
    </message>
    <message>
        <source>报告发送已关闭，但无法删除本地待发送报告。请检查本机文件权限后重启应用重试。</source>
        <translation>Rapor gönderimi kapalı ancak bekleyen yerel raporlar silinemedi. Dosya izinlerini denetleyin, ardından uygulamayı yeniden başlatıp tekrar deneyin.</translation>
    </message>
    <message>
        <source>报告绝不包含原文、译文、选中的文字、剪贴板内容、电子邮件地址、设备标识符、用户名或文件路径。</source>
        <translation>Raporlar hiçbir zaman kaynak metin, çeviri, seçili metin, pano içeriği, e-posta adresi, cihaz tanımlayıcısı, kullanıcı adı veya dosya yolu içermez.</translation>
    </message>
    <message>
        <source>拖动鼠标框选要翻译的文字 · Enter 选择整个屏幕 · Esc 取消</source>
        <translation>Çevrilecek metnin üzerinden sürükleyin · Enter: tüm ekran · Esc: iptal</translation>
    </message>
    <message>
        <source>按快捷键后拖动鼠标框选屏幕上的文字，即可识别并翻译，适用于图片和无法选中的文字。</source>
        <translation>Kısayola basın, ardından tanınıp çevrilmesi için ekrandaki metnin üzerinden sürükleyin: görseller ve seçilemeyen metinler için.</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Çekçe</translation>
    </message>
    <message>
        <source>操作与启动</source>
        <translation>Davranış ve Başlangıç</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>İşlem başarısız oldu</translation>
    </message>
    <message>
        <source>文字已识别，点击翻译开始。</source>
        <translation>Metin tanındı. Başlamak için “Çevir” düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>文字识别引擎无法加载语言数据。请重新安装 tesseract-ocr 的语言数据软件包。</source>
        <translation>Metin tanıma motoru dil verilerini yükleyemedi. tesseract-ocr dil verisi paketlerini yeniden yükleyin.</translation>
    </message>
    <message>
        <source>文字识别超时。请选择较小的区域后再试。</source>
        <translation>Metin tanıma çok uzun sürdü. Daha küçük bir bölge seçip yeniden deneyin.</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>Ekran görüntüsü alınamadı.</translation>
    </message>
    <message>
        <source>无法更改登录启动：</source>
        <translation>Oturum açıldığında başlatma ayarı değiştirilemiyor: </translation>
    </message>
    <message>
        <source>无法更改登录启动：%@</source>
        <translation>Oturum açıldığında başlatma ayarı değiştirilemiyor: %@</translation>
    </message>
    <message>
        <source>无法保存设置：</source>
        <translation>Ayarlar kaydedilemiyor: </translation>
    </message>
    <message>
        <source>无法保存设置：%@</source>
        <translation>Ayarlar kaydedilemiyor: %@</translation>
    </message>
    <message>
        <source>无法监听快捷键（%ld）。</source>
        <translation>Kısayol dinlenemiyor (%ld).</translation>
    </message>
    <message>
        <source>无法读取这张图片。</source>
        <translation>Bu görsel okunamıyor.</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Japonca</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>Ana Pencereyi Göster</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Güncelleme başarısız oldu</translation>
    </message>
    <message>
        <source>更新已交给系统的软件安装程序。</source>
        <translation>Güncelleme, masaüstünün yazılım yükleyicisine aktarıldı.</translation>
    </message>
    <message>
        <source>更新已准备好安装</source>
        <translation>Yüklemeye hazır</translation>
    </message>
    <message>
        <source>更新已安装</source>
        <translation>Güncelleme yüklendi</translation>
    </message>
    <message>
        <source>本地存在同名模型，请移走后重试下载。</source>
        <translation>Aynı ada sahip bir model zaten var. Onu başka bir yere taşıyıp yeniden indirin.</translation>
    </message>
    <message>
        <source>本地模型</source>
        <translation>Yerel Modeller</translation>
    </message>
    <message>
        <source>本机推理服务返回 HTTP %ld，未生成成功报告。</source>
        <translation>Yerel çıkarım hizmeti HTTP %ld döndürdü. Başarılı rapor oluşturulmadı.</translation>
    </message>
    <message>
        <source>本机服务的模型与 所选 Hy-MT2 模型不符，已停止翻译。</source>
        <translation>Yerel hizmet, seçilen Hy-MT2 modelinden farklı bir model çalıştırıyor. Çeviri durduruldu.</translation>
    </message>
    <message>
        <source>本机离线识别，图像不会离开这台电脑</source>
        <translation>Çevrimdışı tanındı; görsel bu bilgisayardan hiç çıkmaz</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>İzinler</translation>
    </message>
    <message>
        <source>查看模型文件</source>
        <translation>Model Dosyalarını Göster</translation>
    </message>
    <message>
        <source>校验失败：请将这个模型文件移出模型文件夹，刷新后重新下载。</source>
        <translation>Doğrulama başarısız oldu: Bu model dosyasını modeller klasörünün dışına taşıyın, listeyi yenileyin ve yeniden indirin.</translation>
    </message>
    <message>
        <source>桌面已绑定：%@</source>
        <translation>Masaüstü tarafından atandı: %@</translation>
    </message>
    <message>
        <source>桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。</source>
        <translation>Masaüstü ekran görüntüsünü reddetti. Masaüstünün gizlilik ayarlarında Tolvi'nin ekran görüntüsü almasına izin verin ve yeniden deneyin.</translation>
    </message>
    <message>
        <source>桌面未绑定快捷键。请重新选择快捷键，或在桌面的键盘设置中设置。</source>
        <translation>Masaüstü kısayolu atamadı. Kısayolu yeniden seçin veya masaüstünün klavye ayarlarından atayın.</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>Güncellemeleri Denetle…</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>Denetle</translation>
    </message>
    <message>
        <source>模型下载失败，请检查网络后重试。</source>
        <translation>Model indirilemedi. Ağ bağlantınızı denetleyip tekrar deneyin.</translation>
    </message>
    <message>
        <source>模型已下载，可开始翻译。</source>
        <translation>Model indirildi. Çeviriye başlayabilirsiniz.</translation>
    </message>
    <message>
        <source>模型文件大小不正确，请重新下载。</source>
        <translation>Model dosyasının boyutu yanlış. Dosyayı yeniden indirin.</translation>
    </message>
    <message>
        <source>模型文件约 %@；运行内存另计。登录启动应用不会自动启动模型服务。</source>
        <translation>Model dosyası yaklaşık %@ boyutunda; çalıştırmak için ayrıca bellek gerekir. Uygulamanın oturum açıldığında başlatılması model hizmetini başlatmaz.</translation>
    </message>
    <message>
        <source>模型更新需验证新权重和推理运行时的兼容性，当前固定使用已验证的 %@ 版本。</source>
        <translation>Model güncellemeleri, yeni ağırlıkların çıkarım çalışma zamanıyla doğrulanmasını gerektirir; şimdilik doğrulanmış %@ sürümü kullanılıyor.</translation>
    </message>
    <message>
        <source>模型未正常结束输出，可能达到长度限制；未记录为成功翻译。</source>
        <translation>Model çıktısını normal şekilde tamamlamadı; uzunluk sınırına ulaşmış olabilir. Başarılı çeviri olarak kaydedilmedi.</translation>
    </message>
    <message>
        <source>模型校验失败，请重新下载。</source>
        <translation>Model doğrulanamadı. Yeniden indirin.</translation>
    </message>
    <message>
        <source>模型返回了空译文，未记录为成功翻译。</source>
        <translation>Model boş bir çeviri döndürdü. Başarılı çeviri olarak kaydedilmedi.</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>Güncelleme indiriliyor…</translation>
    </message>
    <message>
        <source>正在下载模型…</source>
        <translation>Model indiriliyor…</translation>
    </message>
    <message>
        <source>正在从原应用获取文字</source>
        <translation>Metin kaynak uygulamadan alınıyor</translation>
    </message>
    <message>
        <source>正在准备翻译引擎</source>
        <translation>Çeviri motoru hazırlanıyor</translation>
    </message>
    <message>
        <source>正在准备语言资源并运行…</source>
        <translation>Dil kaynakları hazırlanıyor ve çalıştırılıyor…</translation>
    </message>
    <message>
        <source>正在安装更新…</source>
        <translation>Güncelleme yükleniyor…</translation>
    </message>
    <message>
        <source>正在校验更新…</source>
        <translation>Güncelleme doğrulanıyor…</translation>
    </message>
    <message>
        <source>正在校验模型…</source>
        <translation>Model doğrulanıyor…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>Güncellemeler denetleniyor…</translation>
    </message>
    <message>
        <source>正在检查本机模型并翻译…</source>
        <translation>Yerel model denetleniyor ve çevriliyor…</translation>
    </message>
    <message>
        <source>正在润色原文</source>
        <translation>Kaynak metin yeniden yazılıyor</translation>
    </message>
    <message>
        <source>正在生成译文</source>
        <translation>Çeviri oluşturuluyor</translation>
    </message>
    <message>
        <source>正在获取选中文字…</source>
        <translation>Seçili metin alınıyor…</translation>
    </message>
    <message>
        <source>正在识别文字</source>
        <translation>Metin tanınıyor</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>Metin tanınıyor…</translation>
    </message>
    <message>
        <source>正在读取原应用的选中文字…</source>
        <translation>Kaynak uygulamadaki seçili metin okunuyor…</translation>
    </message>
    <message>
        <source>正在读取选中文字…</source>
        <translation>Seçili metin okunuyor…</translation>
    </message>
    <message>
        <source>正在读取选区</source>
        <translation>Seçim okunuyor</translation>
    </message>
    <message>
        <source>此安装未附带 1.25-bit 轻量模型，只能使用 Q4 模型：下载或导入后，由系统的 llama-server（%@）运行。</source>
        <translation>Bu kurulum hafif 1,25 bitlik modeli içermediğinden yalnızca Q4 modeli çalışabilir: İndirildikten veya içe aktarıldıktan sonra onu sistemdeki llama-server (%@) çalıştırır.</translation>
    </message>
    <message>
        <source>此应用尚未开放所选的 Hy-MT2 目标语言。</source>
        <translation>Bu uygulama seçilen Hy-MT2 hedef dilini henüz sunmuyor.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译屏幕区域”操作或命令 tolvi --translate-region 设置快捷键。</source>
        <translation>Bu masaüstü, uygulamalara genel kısayollar sunmuyor. Masaüstünün klavye ayarlarında “Ekran Bölgesini Çevir” eylemine veya tolvi --translate-region komutuna bir kısayol atayın.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。</source>
        <translation>Bu masaüstü, uygulamalara genel kısayollar sunmuyor. Masaüstünün klavye ayarlarında “Seçili Metni Çevir” eylemine veya tolvi --translate-selection komutuna bir kısayol atayın.</translation>
    </message>
    <message>
        <source>此桌面不向应用提供屏幕截图，无法翻译屏幕区域。</source>
        <translation>Bu masaüstü uygulamaların ekran görüntüsü almasına izin vermiyor; bu nedenle ekran bölgesi çevrilemez.</translation>
    </message>
    <message>
        <source>没有可读取的来源应用。请回到原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>Okunacak bir kaynak uygulama yok. Uygulamaya dönüp metni seçin, ardından paneldeki sistem tepsisinde bulunan Tolvi simgesine tıklayın.</translation>
    </message>
    <message>
        <source>没有识别出文字。</source>
        <translation>Hiç metin tanınmadı.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。此桌面不允许自动复制：请在支持辅助功能的应用中选中文字，或复制文字后在主窗口中翻译。</source>
        <translation>Seçili metin okunamadı. Bu masaüstü otomatik kopyalamaya izin vermiyor: Metni erişilebilirlik desteği olan bir uygulamada seçin veya kopyalayıp ana pencerede çevirin.</translation>
    </message>
    <message>
        <source>没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。</source>
        <translation>Seçili metin okunamadı. Uygulama, seçimini paylaşmıyor veya otomatik kopyalamaya yanıt vermiyor olabilir. Metni yeniden seçip tekrar deneyin.</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Fransızca</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Lehçe</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Farsça</translation>
    </message>
    <message>
        <source>泰卢固语</source>
        <translation>Telugu dili</translation>
    </message>
    <message>
        <source>泰米尔语</source>
        <translation>Tamilce</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Tayca</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>润色目前支持中文和英文，请输入完整句子。</source>
        <translation>Yeniden yazma şimdilik yalnızca Çince ve İngilizceyi destekliyor. Lütfen tam cümleler girin.</translation>
    </message>
    <message>
        <source>润色结果</source>
        <translation>Yeniden Yazılan Metin</translation>
    </message>
    <message>
        <source>润色风格</source>
        <translation>Yeniden Yazma Stili</translation>
    </message>
    <message>
        <source>润色（实验性）</source>
        <translation>Yeniden Yaz (Deneysel)</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Koyu</translation>
    </message>
    <message>
        <source>混元 Hy-MT2 · 本机模型</source>
        <translation>Hunyuan Hy-MT2 · Yerel Model</translation>
    </message>
    <message>
        <source>混元模型</source>
        <translation>Hunyuan Modeli</translation>
    </message>
    <message>
        <source>混元模型已停止</source>
        <translation>Hunyuan modeli durduruldu</translation>
    </message>
    <message>
        <source>混元模型已启动</source>
        <translation>Hunyuan modeli başlatıldı</translation>
    </message>
    <message>
        <source>混元模型未就绪</source>
        <translation>Hunyuan modeli hazır değil</translation>
    </message>
    <message>
        <source>混元模型未运行</source>
        <translation>Hunyuan modeli çalışmıyor</translation>
    </message>
    <message>
        <source>混元模型运行中</source>
        <translation>Hunyuan modeli çalışıyor</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>版本与更新</source>
        <translation>Sürüm ve Güncellemeler</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Arayüz Dili</translation>
    </message>
    <message>
        <source>登录时启动应用</source>
        <translation>Oturum Açıldığında Başlat</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>Hedef Dil</translation>
    </message>
    <message>
        <source>目标语言已切换。</source>
        <translation>Hedef dil değiştirildi.</translation>
    </message>
    <message>
        <source>离线桌面翻译。</source>
        <translation>Çevrimdışı masaüstü çevirisi.</translation>
    </message>
    <message>
        <source>立即安装</source>
        <translation>Şimdi Yükle</translation>
    </message>
    <message>
        <source>等待系统批准，请在登录项中允许此应用。</source>
        <translation>Sistem onayı bekleniyor. Oturum açma öğelerinde bu uygulamaya izin verin.</translation>
    </message>
    <message>
        <source>等待译文</source>
        <translation>Çeviri bekleniyor</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>Çince (Basitleştirilmiş)</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Çince (Geleneksel)</translation>
    </message>
    <message>
        <source>结果可能改变了原意，已拦截。请重试。</source>
        <translation>Sonuç anlamı değiştirmiş olabileceğinden engellendi. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>缅甸语</source>
        <translation>Birmanca</translation>
    </message>
    <message>
        <source>编码失败：</source>
        <translation>Kodlama başarısız oldu: </translation>
    </message>
    <message>
        <source>编码失败：%@</source>
        <translation>Kodlama başarısız oldu: %@</translation>
    </message>
    <message>
        <source>缺少文字识别的语言数据。请安装 Debian 软件包 %@。</source>
        <translation>Bu dilin metin tanıma verileri eksik. %@ Debian paketini yükleyin.</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Çevir</translation>
    </message>
    <message>
        <source>翻译完成。</source>
        <translation>Çeviri tamamlandı.</translation>
    </message>
    <message>
        <source>翻译屏幕区域…</source>
        <translation>Ekran Bölgesini Çevir…</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>Çeviri Motoru</translation>
    </message>
    <message>
        <source>翻译窗口保持置顶</source>
        <translation>Çeviri Penceresini Her Zaman Üstte Tut</translation>
    </message>
    <message>
        <source>翻译设置已更改，请按当前设置重新翻译。</source>
        <translation>Çeviri ayarları değişti. Geçerli ayarlarla yeniden çevirin.</translation>
    </message>
    <message>
        <source>翻译选中文字</source>
        <translation>Seçili Metni Çevir</translation>
    </message>
    <message>
        <source>翻译选区</source>
        <translation>Seçimi Çevir</translation>
    </message>
    <message>
        <source>自动下载并安装更新</source>
        <translation>Güncellemeleri Otomatik Olarak İndir ve Yükle</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>Güncellemeleri Otomatik Olarak Denetle</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>Otomatik Algıla</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>Otomatik algıla</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>İngilizce</translation>
    </message>
    <message>
        <source>苹果内置翻译</source>
        <translation>Sistemin Çevrimdışı Çevirisi (Apertium)</translation>
    </message>
    <message>
        <source>苹果内置翻译 · 首次使用可能需要下载语言资源</source>
        <translation>Sistemin Çevrimdışı Çevirisi (Apertium) · dil çiftleri sistem paketleri olarak yüklenir</translation>
    </message>
    <message>
        <source>苹果的语言选项来自本机系统；首次使用可能需要下载语言资源。混元的语言质量需按实际文本检查。</source>
        <translation>Sistem motorunun dilleri, bu bilgisayarda yüklü Apertium dil çiftleridir. Hunyuan’ın kalitesini kendi metinlerinizle sınayın.</translation>
    </message>
    <message>
        <source>苹果翻译不支持此语言组合，或原文与目标语言相同。请调整语言设置。</source>
        <translation>Sistem çevirisi (Apertium) bu dil çiftini desteklemiyor veya kaynak ve hedef dil aynı. Dil ayarlarını düzenleyin.</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Felemenkçe</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Filipince</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Portekizce</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>İspanyolca</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>Ayarlar…</translation>
    </message>
    <message>
        <source>识别已取消。</source>
        <translation>Tanıma iptal edildi.</translation>
    </message>
    <message>
        <source>识别结果可能有误，请核对原文后点击翻译。</source>
        <translation>Tanınan metin hatalar içerebilir. Kontrol edin, ardından “Çevir” düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Tanılama</translation>
    </message>
    <message>
        <source>译为</source>
        <translation>Şu dile çevir</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Çeviri</translation>
    </message>
    <message>
        <source>译文将显示在这里</source>
        <translation>Çeviri burada görünür</translation>
    </message>
    <message>
        <source>请先下载 Hy-MT2 Q4 模型，再开始翻译。</source>
        <translation>Önce Hy-MT2 Q4 modelini indirin, ardından çeviriye başlayın.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再点菜单栏翻译图标。</source>
        <translation>Uygulamada metni seçin, ardından paneldeki sistem tepsisinde bulunan Tolvi simgesine tıklayın.</translation>
    </message>
    <message>
        <source>请输入非空原文。</source>
        <translation>Lütfen bir kaynak metin girin.</translation>
    </message>
    <message>
        <source>请输入非空文本，并至少运行一次。</source>
        <translation>Bir metin girin ve en az bir kez çalıştırın.</translation>
    </message>
    <message>
        <source>读取已取消。</source>
        <translation>Okuma iptal edildi.</translation>
    </message>
    <message>
        <source>读取期间来源应用或剪贴板发生变化，已停止读取。请回到原应用重新选中文字。</source>
        <translation>Okuma sırasında kaynak uygulama veya pano değiştiği için okuma durduruldu. Uygulamaya dönüp metni yeniden seçin.</translation>
    </message>
    <message>
        <source>读取选区后自动翻译</source>
        <translation>Seçim Okunduktan Sonra Otomatik Olarak Çevir</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Vietnamca</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Sistemle Aynı</translation>
    </message>
    <message>
        <source>跳过此版本</source>
        <translation>Bu Sürümü Atla</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Yazılım Güncellemesi</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Erişilebilirlik</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Girdi</translation>
    </message>
    <message>
        <source>运行失败：</source>
        <translation>Çalıştırma başarısız oldu: </translation>
    </message>
    <message>
        <source>运行失败：%@</source>
        <translation>Çalıştırma başarısız oldu: %@</translation>
    </message>
    <message>
        <source>退出 Tolvi</source>
        <translation>Tolvi’den Çık</translation>
    </message>
    <message>
        <source>选中的原文</source>
        <translation>Seçili metin</translation>
    </message>
    <message>
        <source>选区已读取，点击翻译开始。</source>
        <translation>Seçim okundu. Başlamak için “Çevir” düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>选区翻译</source>
        <translation>Seçim Çevirisi</translation>
    </message>
    <message>
        <source>选区翻译快捷键</source>
        <translation>Seçim Çevirisi Kısayolu</translation>
    </message>
    <message>
        <source>重新启动 Tolvi 后即可使用新版本。</source>
        <translation>Yeni sürümü kullanmak için Tolvi’yi yeniden başlatın.</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>Yeniden Denetle</translation>
    </message>
    <message>
        <source>重新检测权限</source>
        <translation>İzni Yeniden Denetle</translation>
    </message>
    <message>
        <source>重新读取选区</source>
        <translation>Seçimi Yeniden Oku</translation>
    </message>
    <message>
        <source>重新选择屏幕区域</source>
        <translation>Başka Bölge Seç</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Arapça</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>Gizlilik Politikası</translation>
    </message>
    <message>
        <source>需要辅助功能权限。请点“打开辅助功能设置”，在系统设置中启用 Tolvi，然后回原应用重新选中文字。</source>
        <translation>Erişilebilirlik izni gerekiyor. “Erişilebilirlik Ayarlarını Aç” düğmesine tıklayın, Tolvi için yardımcı teknolojileri açın, ardından uygulamaya dönüp metni yeniden seçin.</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Korece</translation>
    </message>
    <message>
        <source>首次使用需要下载。完成后可离线翻译，测试时模型运行内存约 2.5 GB，实际用量可能变化。</source>
        <translation>İlk kullanımda indirme gerekir. Sonrasında çevrimdışı çeviri yapabilirsiniz. Testlerde model yaklaşık 2,5 GB bellek kullandı; gerçek kullanım farklılık gösterebilir.</translation>
    </message>
    <message>
        <source>马拉地语</source>
        <translation>Marathi dili</translation>
    </message>
    <message>
        <source>马来语</source>
        <translation>Malayca</translation>
    </message>
    <message>
        <source>高棉语</source>
        <translation>Khmer dili</translation>
    </message>
    <message>
        <source>默认关闭。开启后，仅发送崩溃类型、App 与 macOS 版本、芯片架构及应用代码堆栈位置。</source>
        <translation>Varsayılan olarak kapalıdır. Açıldığında yalnızca çökme türü, uygulama ve Linux sürümleri, işlemci mimarisi ve uygulamanın kod yığını konumları gönderilir.</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>Varsayılan Motor</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再按 %@。</source>
        <translation>Uygulamada metni seçin, ardından %@ tuşlarına basın.</translation>
    </message>
    <message>
        <source>请在原应用选中文字，再从主窗口的“翻译”菜单选择“翻译选中文字”。</source>
        <translation>Uygulamada metni seçin, ardından ana penceredeki “Çevir” menüsünden “Seçili Metni Çevir” öğesini seçin.</translation>
    </message>
    <message>
        <source>另一个 Tolvi 正在下载这个模型。</source>
        <translation>Bu modeli başka bir Tolvi indiriyor.</translation>
    </message>
    <message>
        <source>下载中断：连接长时间没有收到数据。已下载的部分已保留，可继续下载。</source>
        <translation>İndirme kesildi: uzun süre hiç veri gelmedi. İndirilen kısım saklandı; devam edebilirsiniz.</translation>
    </message>
    <message>
        <source>下载中断。已下载的部分已保留，可继续下载。</source>
        <translation>İndirme kesildi. İndirilen kısım saklandı; devam edebilirsiniz.</translation>
    </message>
    <message>
        <source>下载已暂停，已下载的部分已保留，可继续下载。</source>
        <translation>İndirme duraklatıldı. İndirilen kısım saklandı; devam edebilirsiniz.</translation>
    </message>
    <message>
        <source>继续下载（已下载 %@）</source>
        <translation>İndirmeye devam et (%@ indirildi)</translation>
    </message>
    <message>
        <source>删除已下载的部分</source>
        <translation>İndirilen kısmı sil</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余不到 1 分钟</source>
        <translation>%@/sn · 1 dakikadan az kaldı</translation>
    </message>
    <message>
        <source>%@/秒 · 剩余约 %lld 分钟</source>
        <translation>%@/sn · yaklaşık %lld dk kaldı</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：请先下载或导入 Hy-MT2 Q4 模型。</source>
        <translation>Yeniden yazmak için burada çalışabilen yerel bir model gerekir: önce Hy-MT2 Q4 modelini indirin veya içe aktarın.</translation>
    </message>
    <message>
        <source>润色需要可运行的本地模型：此安装未附带本地运行时，也没有找到系统的 llama-server（%@）。</source>
        <translation>Yeniden yazmak için burada çalışabilen yerel bir model gerekir: bu kurulumda yerel çalışma ortamı yok ve sistemin llama-server'ı (%@) bulunamadı.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。</source>
        <translation>Ctrl+Alt+T zaten masaüstü (veya başka bir uygulama) tarafından kullanılıyor; birçok masaüstü bununla uçbirim açar. Bunun yerine Ctrl+Alt+Boşluk seçin.</translation>
    </message>
    <message>
        <source>桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。</source>
        <translation>Ctrl+Alt+Boşluk zaten masaüstü (veya başka bir uygulama) tarafından kullanılıyor. Bunun yerine Ctrl+Alt+T seçin.</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。下载 Hy-MT2 Q4 模型后，可用本地模型翻译：</source>
        <translation>Sistemin Çevrimdışı Çevirisi (Apertium) seçilen dilleri desteklemiyor. Yerel modelle çevirmek için Hy-MT2 Q4 modelini indirin:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。本地模型 Hy-MT2 Q4 可以翻译：</source>
        <translation>Sistemin Çevrimdışı Çevirisi (Apertium) seçilen dilleri desteklemiyor. Yerel model Hy-MT2 Q4 bunları çevirebilir:</translation>
    </message>
    <message>
        <source>系统离线翻译不支持所选的语言。请选择它支持的语言：</source>
        <translation>Sistemin Çevrimdışı Çevirisi (Apertium) seçilen dilleri desteklemiyor. Desteklediği dilleri seçin:</translation>
    </message>
    <message>
        <source>改用本地模型翻译</source>
        <translation>Yerel modelle çevir</translation>
    </message>
</context>
</TS>
