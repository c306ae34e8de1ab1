"""The words of the parents' page, one record per language code, written into the text table
"parents-page" (assets/localization/parents-page.json). The engine breaks lines only at "\\n", so
the long texts ("about-text" and the answers) are broken here to the page's width: `wrap` counts a
wide (CJK) character as two columns. English is the fallback of every key; the other rows are our
own translations and wait for a native speaker's review."""

import unicodedata

# Columns of a line of body text on either layout (a wide character takes two; 58 fill the 930 units of the page at size 32).
COLUMNS = 58
LONG_KEYS = ("about-text", "answer-1", "answer-2", "answer-3", "answer-4")

ENGLISH = {
    "title": "For parents",
    "menu-about": "About us",
    "menu-settings": "Settings",
    "menu-help": "Help centre",
    "menu-downloads": "Downloads",
    "menu-more-apps": "More apps",
    "about-heading": "About us",
    "about-text": "Quillory is a calm place for children from two to six years to play and learn. They sort "
                  "colours, shapes, sizes and amounts, colour pictures, put puzzles together and find hidden "
                  "friends in eight little worlds. Everything meant for grown-ups, links and "
                  "settings included, waits behind a small sum.",
    "link-privacy": "Privacy policy",
    "link-terms": "Terms of use",
    "link-feedback": "Send us your feedback",
    "website": "Visit our website",
    "rate": "Rate Quillory",
    "settings-heading": "Settings",
    "music": "Music",
    "language": "Language",
    "notifications": "Notification settings",
    "clear": "Clear downloaded content",
    "languages-heading": "Choose a language",
    "help-heading": "Help centre",
    "question-1": "Which ages is Quillory for?",
    "answer-1": "The games are made for children from two to six years. Every game can be played without "
                "reading, and the hints show a finger when a child waits.",
    "question-2": "How do I turn the music off?",
    "answer-2": "Open Settings and tap the switch beside Music. The music stays off until you switch it on "
                "again, also the next time the game starts.",
    "question-3": "How do I change the language?",
    "answer-3": "Open Settings, tap the Language row and choose a language. Every text of the game, on this "
                "page and in the popups, follows your choice.",
    "question-4": "What does clearing downloaded content do?",
    "answer-4": "It deletes the pictures and games the app has downloaded, to free space on the device. "
                "Your settings stay as they are; the content is downloaded again when it is needed.",
}

TRANSLATIONS = {
    "ar": {
        "title": "للآباء",
        "menu-about": "من نحن",
        "menu-settings": "الإعدادات",
        "menu-help": "مركز المساعدة",
        "about-heading": "من نحن",
        "about-text": "كويلوري مكان هادئ يلعب فيه الأطفال من سن الثانية إلى السادسة ويتعلمون. يفرزون الألوان "
                      "والأشكال والأحجام والكميات، ويلوّنون الصور، ويركّبون الألغاز، ويبحثون عن أصدقاء مختبئين في "
                      "ثمانية عوالم صغيرة. وكل ما هو مخصص للكبار، من روابط "
                      "وإعدادات، ينتظر خلف عملية جمع صغيرة.",
        "link-privacy": "سياسة الخصوصية",
        "link-terms": "شروط الاستخدام",
        "link-feedback": "أرسل لنا رأيك",
        "website": "زر موقعنا",
        "rate": "قيّم كويلوري",
        "settings-heading": "الإعدادات",
        "music": "الموسيقى",
        "language": "اللغة",
        "notifications": "إعدادات الإشعارات",
        "clear": "حذف المحتوى المُنزَّل",
        "languages-heading": "اختر لغة",
        "help-heading": "مركز المساعدة",
        "question-1": "لأي الأعمار كويلوري؟",
        "answer-1": "الألعاب مصممة للأطفال من سن الثانية إلى السادسة. يمكن لعب كل لعبة دون قراءة، وتُظهر "
                    "التلميحات إصبعًا عندما ينتظر الطفل.",
        "question-2": "كيف أوقف الموسيقى؟",
        "answer-2": "افتح الإعدادات واضغط على المفتاح بجانب الموسيقى. تبقى الموسيقى متوقفة حتى تشغّلها من "
                    "جديد، حتى عند تشغيل اللعبة في المرة القادمة.",
        "question-3": "كيف أغيّر اللغة؟",
        "answer-3": "افتح الإعدادات، واضغط على صف اللغة واختر لغة. تتبع كل نصوص اللعبة اختيارك، في هذه "
                    "الصفحة وفي النوافذ المنبثقة.",
        "question-4": "ماذا يفعل حذف المحتوى المُنزَّل؟",
        "answer-4": "يحذف الصور والألعاب التي نزّلها التطبيق لتوفير مساحة على الجهاز. تبقى إعداداتك كما هي، "
                    "ويُنزَّل المحتوى من جديد عند الحاجة إليه.",
    },
    "ja": {
        "title": "保護者の方へ",
        "menu-about": "私たちについて",
        "menu-settings": "設定",
        "menu-help": "ヘルプセンター",
        "about-heading": "私たちについて",
        "about-text": "クイロリーは、2歳から6歳の子どもたちが遊びながら学べる、落ち着いた場所です。色や形、"
                      "大きさや数を分けたり、絵に色をぬったり、パズルを組み立てたり、八つの小さな世界で隠れた"
                      "友だちを探したりします。リンクや設定など、大人向けのものは"
                      "すべて、かんたんな足し算の先にあります。",
        "link-privacy": "プライバシーポリシー",
        "link-terms": "利用規約",
        "link-feedback": "ご意見をお送りください",
        "website": "ウェブサイトを見る",
        "rate": "クイロリーを評価する",
        "settings-heading": "設定",
        "music": "音楽",
        "language": "言語",
        "notifications": "通知の設定",
        "clear": "ダウンロードしたコンテンツを削除",
        "languages-heading": "言語を選んでください",
        "help-heading": "ヘルプセンター",
        "question-1": "クイロリーは何歳向けですか？",
        "answer-1": "ゲームは2歳から6歳の子ども向けに作られています。どのゲームも文字を読まずに遊べます。"
                    "子どもが迷っていると、ヒントの指が表示されます。",
        "question-2": "音楽を止めるには？",
        "answer-2": "設定を開き、音楽の横のスイッチをタップします。もう一度オンにするまで、次にゲームを始めた"
                    "ときも音楽は止まったままです。",
        "question-3": "言語を変えるには？",
        "answer-3": "設定を開き、言語の行をタップして言語を選びます。このページやポップアップを含め、ゲームの"
                    "すべての文字が選んだ言語になります。",
        "question-4": "ダウンロードしたコンテンツの削除とは？",
        "answer-4": "アプリがダウンロードした絵やゲームを削除して、端末の空き容量を増やします。設定はそのまま"
                    "残り、コンテンツは必要になったときにもう一度ダウンロードされます。",
    },
    "de": {
        "title": "Für Eltern",
        "menu-about": "Über uns",
        "menu-settings": "Einstellungen",
        "menu-help": "Hilfe",
        "about-heading": "Über uns",
        "about-text": "Quillory ist ein ruhiger Ort, an dem Kinder von zwei bis sechs Jahren spielen und lernen. "
                      "Sie sortieren Farben, Formen, Größen und Mengen, malen Bilder aus, setzen Puzzles zusammen "
                      "und suchen versteckte Freunde in acht kleinen Welten. Alles für Erwachsene, Links und "
                      "Einstellungen eingeschlossen, wartet hinter einer kleinen Rechenaufgabe.",
        "link-privacy": "Datenschutzerklärung",
        "link-terms": "Nutzungsbedingungen",
        "link-feedback": "Schreiben Sie uns Ihre Meinung",
        "website": "Unsere Website besuchen",
        "rate": "Quillory bewerten",
        "settings-heading": "Einstellungen",
        "music": "Musik",
        "language": "Sprache",
        "notifications": "Mitteilungen",
        "clear": "Heruntergeladene Inhalte löschen",
        "languages-heading": "Sprache wählen",
        "help-heading": "Hilfe",
        "question-1": "Für welches Alter ist Quillory?",
        "answer-1": "Die Spiele sind für Kinder von zwei bis sechs Jahren gemacht. Jedes Spiel geht ohne Lesen, "
                    "und wenn ein Kind wartet, zeigt ein Finger, was zu tun ist.",
        "question-2": "Wie schalte ich die Musik aus?",
        "answer-2": "Öffnen Sie die Einstellungen und tippen Sie auf den Schalter neben Musik. Die Musik bleibt "
                    "aus, bis Sie sie wieder einschalten, auch beim nächsten Start.",
        "question-3": "Wie ändere ich die Sprache?",
        "answer-3": "Öffnen Sie die Einstellungen, tippen Sie auf die Zeile Sprache und wählen Sie eine Sprache. "
                    "Alle Texte des Spiels folgen Ihrer Wahl.",
        "question-4": "Was bewirkt das Löschen heruntergeladener Inhalte?",
        "answer-4": "Es löscht die Bilder und Spiele, die die App heruntergeladen hat, und schafft Platz auf dem "
                    "Gerät. Ihre Einstellungen bleiben; die Inhalte werden bei Bedarf neu geladen.",
    },
    "fr": {
        "title": "Pour les parents",
        "menu-about": "Qui sommes-nous",
        "menu-settings": "Réglages",
        "menu-help": "Aide",
        "about-heading": "Qui sommes-nous",
        "about-text": "Quillory est un endroit calme où les enfants de deux à six ans jouent et apprennent. Ils "
                      "trient des couleurs, des formes, des tailles et des quantités, colorient des images, "
                      "assemblent des puzzles et cherchent des amis cachés dans huit petits mondes. Tout ce qui est destiné aux "
                      "adultes, liens et réglages compris, attend derrière une petite addition.",
        "link-privacy": "Politique de confidentialité",
        "link-terms": "Conditions d'utilisation",
        "link-feedback": "Donnez-nous votre avis",
        "website": "Visiter notre site",
        "rate": "Noter Quillory",
        "settings-heading": "Réglages",
        "music": "Musique",
        "language": "Langue",
        "notifications": "Réglages des notifications",
        "clear": "Effacer le contenu téléchargé",
        "languages-heading": "Choisissez une langue",
        "help-heading": "Aide",
        "question-1": "Pour quel âge est Quillory ?",
        "answer-1": "Les jeux sont faits pour les enfants de deux à six ans. Chaque jeu se joue sans savoir lire, "
                    "et un doigt montre quoi faire quand l'enfant attend.",
        "question-2": "Comment couper la musique ?",
        "answer-2": "Ouvrez les réglages et touchez l'interrupteur à côté de Musique. La musique reste coupée "
                    "jusqu'à ce que vous la remettiez, même au prochain lancement.",
        "question-3": "Comment changer de langue ?",
        "answer-3": "Ouvrez les réglages, touchez la ligne Langue et choisissez une langue. Tous les textes du "
                    "jeu suivent votre choix.",
        "question-4": "Que fait l'effacement du contenu téléchargé ?",
        "answer-4": "Il supprime les images et les jeux que l'application a téléchargés, pour libérer de la "
                    "place. Vos réglages restent ; le contenu est téléchargé de nouveau au besoin.",
    },
    "es": {
        "title": "Para padres",
        "menu-about": "Quiénes somos",
        "menu-settings": "Ajustes",
        "menu-help": "Ayuda",
        "about-heading": "Quiénes somos",
        "about-text": "Quillory es un lugar tranquilo donde los niños de dos a seis años juegan y aprenden. "
                      "Clasifican colores, formas, tamaños y cantidades, colorean dibujos, arman rompecabezas y "
                      "buscan amigos escondidos en ocho pequeños mundos. Todo lo que es para adultos, "
                      "enlaces y ajustes incluidos, espera detrás de una pequeña suma.",
        "link-privacy": "Política de privacidad",
        "link-terms": "Condiciones de uso",
        "link-feedback": "Envíanos tu opinión",
        "website": "Visita nuestra web",
        "rate": "Valora Quillory",
        "settings-heading": "Ajustes",
        "music": "Música",
        "language": "Idioma",
        "notifications": "Ajustes de notificaciones",
        "clear": "Borrar el contenido descargado",
        "languages-heading": "Elige un idioma",
        "help-heading": "Ayuda",
        "question-1": "¿Para qué edades es Quillory?",
        "answer-1": "Los juegos están hechos para niños de dos a seis años. Todos se pueden jugar sin leer, y "
                    "un dedo muestra qué hacer cuando el niño espera.",
        "question-2": "¿Cómo apago la música?",
        "answer-2": "Abre los ajustes y toca el interruptor junto a Música. La música sigue apagada hasta que "
                    "la vuelvas a encender, también en el próximo inicio.",
        "question-3": "¿Cómo cambio el idioma?",
        "answer-3": "Abre los ajustes, toca la fila Idioma y elige un idioma. Todos los textos del juego siguen "
                    "tu elección.",
        "question-4": "¿Qué hace borrar el contenido descargado?",
        "answer-4": "Borra las imágenes y los juegos que la aplicación ha descargado, para liberar espacio. Tus "
                    "ajustes se quedan; el contenido se descarga otra vez cuando hace falta.",
    },
}


def columns(character):
    """The columns a character takes: two for a wide (CJK) one."""
    return 2 if unicodedata.east_asian_width(character) in "WF" else 1


def wrap(text, width=COLUMNS):
    """The text broken into lines of at most `width` columns: at spaces where it has them, anywhere
    between wide characters (but never before a closing mark such as "。" or "、")."""
    lines, line = [], ""
    for word in tokens(text):
        if line and sum(columns(c) for c in (line + word).rstrip()) > width:
            lines.append(line.rstrip())
            line = word.lstrip()
        else:
            line += word
    lines.append(line.rstrip())
    return "\n".join(lines)


def tokens(text):
    """Words with the space before them, and single wide characters with the marks that follow them."""
    found, word = [], ""
    for character in text:
        if columns(character) == 2 and character not in "。、」）！？":
            if word:
                found.append(word)
            word = character
        elif character == " ":
            found.append(word)
            word = " "
        else:
            word += character
    found.append(word)
    return [t for t in found if t]


def rows():
    """Every language's record, the long texts broken to the page's width."""
    def shaped(record):
        return {key: wrap(text) if key in LONG_KEYS else text for key, text in record.items()}
    return {"en": shaped(ENGLISH), **{code: shaped(record) for code, record in TRANSLATIONS.items()}}


def table():
    return {"format": 1, "name": "parentsPage", "owner": "ParentsPageText", "key": "code", "fallback": "en",
            "rows": rows()}


def lines_of(key):
    """The most lines `key` takes in any language."""
    return max(record.get(key, ENGLISH[key]).count("\n") + 1 for record in rows().values())
