/*
 * Builds a .pptx package part by part and adds the parts to a ZIP file. CreateSlides() reads the
 * lyrics and tries the template, then GravaApresentacao() cuts the lines into slides and adds the
 * content types, the relationships, the design, the slides and at last the presentation part.
 * Helpers in the anonymous namespace return a whole XML part as bytes or write a fragment into a
 * writer that is already open. Parts refer to one another by relationship ids and file names, so
 * the numbering in apresentacao() and in GravaApresentacao() has to change together. A failure on
 * the way ends in m_erro and a false return.
 */
#include "music/TPowerPointViewer.h"

#include "mainwindow/backup/ArquivoZip.h"
#include "music/ArquivoDeTexto.h"
#include "music/ModeloDeApresentacao.h"

#include <QFileInfo>
#include <QXmlStreamWriter>

#include <functional>

namespace {

// A 4:3 slide in EMU (914400 to the inch, 12700 to the point).
constexpr qint64 kLargura = 9144000;
constexpr qint64 kAltura = 6858000;
constexpr qint64 kPonto = 12700;
// The lyrics box takes nine tenths of the slide's width and two thirds of its height.
constexpr double kParteDaLargura = 0.9;
constexpr double kParteDaAltura = 0.66;

// Namespace names are identifiers that readers compare character by character, so they have to
// stay exactly as the standard spells them.
const QString kP = QStringLiteral("http://schemas.openxmlformats.org/presentationml/2006/main");
const QString kA = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main");
const QString kR = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString kRels = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
// The final slash matters: relacoes() appends a short type such as "slide" directly to this text.
const QString kTipoRel = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");

// Runs corpo between the XML declaration, marked standalone, and the end of the document, and
// returns the bytes. The writer lives only for this call, so corpo must not keep the reference it
// gets.
QByteArray xml(const std::function<void(QXmlStreamWriter &)> &corpo)
{
    QByteArray dados;
    QXmlStreamWriter w(&dados);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    corpo(w);
    w.writeEndDocument();
    return dados;
}

// One link from a part to another. The id is what the part's own XML quotes as r:id and has to be
// unique within its list; alvo is a path relative to the folder of the part that owns the list.
struct Relacao
{
    QString id;
    QString tipo;
    QString alvo;
};

// Writes the content of a .rels part. The package finds it by its place: the links of
// ppt/presentation.xml go in ppt/_rels/presentation.xml.rels.
QByteArray relacoes(const QList<Relacao> &lista)
{
    return xml([&](QXmlStreamWriter &w) {
        w.writeDefaultNamespace(kRels);
        w.writeStartElement(kRels, QStringLiteral("Relationships"));
        for (const Relacao &r : lista) {
            w.writeStartElement(kRels, QStringLiteral("Relationship"));
            w.writeAttribute(QStringLiteral("Id"), r.id);
            // A type that already starts with "http" is kept whole; a short one gets the common
            // prefix, so callers can write just "theme" or "slideLayout".
            w.writeAttribute(QStringLiteral("Type"), r.tipo.startsWith(QLatin1String("http")) ? r.tipo : kTipoRel + r.tipo);
            w.writeAttribute(QStringLiteral("Target"), r.alvo);
            w.writeEndElement();
        }
        w.writeEndElement();
    });
}

// Writes the package's list of content types, by extension and by single part. It must agree with
// the parts that GravaApresentacao() adds, so a new kind of part there needs an entry here as
// well.
QByteArray tiposDeConteudo(int slides, const ModeloDeApresentacao *modelo)
{
    const QString base = QStringLiteral("application/vnd.openxmlformats-officedocument.presentationml.");
    return xml([&](QXmlStreamWriter &w) {
        const QString ns = QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types");
        w.writeDefaultNamespace(ns);
        w.writeStartElement(ns, QStringLiteral("Types"));
        const auto padrao = [&](const char *ext, const QString &tipo) {
            w.writeStartElement(ns, QStringLiteral("Default"));
            w.writeAttribute(QStringLiteral("Extension"), QLatin1String(ext));
            w.writeAttribute(QStringLiteral("ContentType"), tipo);
            w.writeEndElement();
        };
        // An Override wins over the Default of the file's extension. The presentation, master,
        // layout, theme and slide parts need one because "xml" by itself only means
        // application/xml. PartName starts with a slash, unlike the entry names in the ZIP.
        const auto parte = [&](const QString &nome, const QString &tipo) {
            w.writeStartElement(ns, QStringLiteral("Override"));
            w.writeAttribute(QStringLiteral("PartName"), nome);
            w.writeAttribute(QStringLiteral("ContentType"), tipo);
            w.writeEndElement();
        };
        padrao("rels", QStringLiteral("application/vnd.openxmlformats-package.relationships+xml"));
        padrao("xml", QStringLiteral("application/xml"));
        parte(QStringLiteral("/ppt/presentation.xml"), base + QStringLiteral("presentation.main+xml"));
        // The template brings the types of its own parts; the plain design names the three parts
        // that mestre(), parteVazia() and tema() produce.
        if (modelo) {
            for (const auto &[extensao, tipo] : modelo->Extensoes())
                padrao(extensao.toUtf8().constData(), tipo);
            for (const auto &[nome, tipo] : modelo->TiposDasPartes())
                parte(nome, tipo);
        } else {
            parte(QStringLiteral("/ppt/slideMasters/slideMaster1.xml"), base + QStringLiteral("slideMaster+xml"));
            parte(QStringLiteral("/ppt/slideLayouts/slideLayout1.xml"), base + QStringLiteral("slideLayout+xml"));
            parte(QStringLiteral("/ppt/theme/theme1.xml"), QStringLiteral("application/vnd.openxmlformats-officedocument.theme+xml"));
        }
        // Slide parts count from 1, matching the slide%1.xml names given in GravaApresentacao().
        for (int i = 1; i <= slides; ++i)
            parte(QStringLiteral("/ppt/slides/slide%1.xml").arg(i), base + QStringLiteral("slide+xml"));
        w.writeEndElement();
    });
}

// Writes the root part, which puts the slides in order and sets their size in EMU. It holds only
// ids; the files behind them come from the relationship list that GravaApresentacao() collects.
QByteArray apresentacao(int slides, qint64 largura, qint64 altura)
{
    return xml([&](QXmlStreamWriter &w) {
        w.writeNamespace(kA, QStringLiteral("a"));
        w.writeNamespace(kR, QStringLiteral("r"));
        w.writeNamespace(kP, QStringLiteral("p"));
        w.writeStartElement(kP, QStringLiteral("presentation"));
        w.writeStartElement(kP, QStringLiteral("sldMasterIdLst"));
        w.writeEmptyElement(kP, QStringLiteral("sldMasterId"));
        // Master ids start at 2147483648 (2 to the 31st) in the format, and layout ids share that
        // range, which is why mestre() gives its layout the next number.
        w.writeAttribute(QStringLiteral("id"), QStringLiteral("2147483648"));
        w.writeAttribute(kR, QStringLiteral("id"), QStringLiteral("rId1"));
        w.writeEndElement();
        w.writeStartElement(kP, QStringLiteral("sldIdLst"));
        for (int i = 1; i <= slides; ++i) {
            w.writeEmptyElement(kP, QStringLiteral("sldId"));
            // The format wants slide ids of 256 or more, so slide 1 gets 256, slide 2 gets 257 and
            // so on.
            w.writeAttribute(QStringLiteral("id"), QString::number(255 + i));
            // rId1 is taken by the master, so slide 1 is rId2. GravaApresentacao() reaches the
            // same id as i + 2 because its loop counts from 0.
            w.writeAttribute(kR, QStringLiteral("id"), QStringLiteral("rId%1").arg(i + 1));
        }
        w.writeEndElement();
        w.writeEmptyElement(kP, QStringLiteral("sldSz"));
        w.writeAttribute(QStringLiteral("cx"), QString::number(largura));
        w.writeAttribute(QStringLiteral("cy"), QString::number(altura));
        // The notes page swaps the slide's two measures, so a landscape slide gets a portrait
        // page.
        w.writeEmptyElement(kP, QStringLiteral("notesSz"));
        w.writeAttribute(QStringLiteral("cx"), QString::number(altura));
        w.writeAttribute(QStringLiteral("cy"), QString::number(largura));
        w.writeEndElement();
    });
}

// The shape tree's required group properties.
void iniciaArvore(QXmlStreamWriter &w)
{
    // This element stays open on return, so that the caller can add shapes to it; the caller must
    // then close it.
    w.writeStartElement(kP, QStringLiteral("spTree"));
    w.writeStartElement(kP, QStringLiteral("nvGrpSpPr"));
    // The tree itself uses shape id 1, so the boxes on a slide start at 2.
    w.writeEmptyElement(kP, QStringLiteral("cNvPr"));
    w.writeAttribute(QStringLiteral("id"), QStringLiteral("1"));
    w.writeAttribute(QStringLiteral("name"), QString());
    w.writeEmptyElement(kP, QStringLiteral("cNvGrpSpPr"));
    w.writeEmptyElement(kP, QStringLiteral("nvPr"));
    w.writeEndElement();
    w.writeStartElement(kP, QStringLiteral("grpSpPr"));
    w.writeStartElement(kA, QStringLiteral("xfrm"));
    // The four entries are the group's offset and extent, then the same pair for its children's
    // coordinates. All zeros means the group neither moves nor scales what it holds.
    for (const char *e : {"off", "ext", "chOff", "chExt"}) {
        w.writeEmptyElement(kA, QLatin1String(e));
        // Extents take cx and cy, offsets take x and y. "ext" is known by its first letter and
        // "chExt" by the capital E at index 2; "off" and "chOff" match neither test.
        const bool tamanho = e[0] == 'e' || e[2] == 'E';
        w.writeAttribute(tamanho ? QStringLiteral("cx") : QStringLiteral("x"), QStringLiteral("0"));
        w.writeAttribute(tamanho ? QStringLiteral("cy") : QStringLiteral("y"), QStringLiteral("0"));
    }
    w.writeEndElement();
    w.writeEndElement();
}

// A parte with only an empty shape tree (the master and the layout).
QByteArray parteVazia(const QString &raiz, const std::function<void(QXmlStreamWriter &)> &depois = {})
{
    // raiz is the root's local name, such as "sldMaster". The three prefixes are declared before
    // the root is opened, so they land on it and hold for everything below, including what depois
    // writes.
    return xml([&](QXmlStreamWriter &w) {
        w.writeNamespace(kA, QStringLiteral("a"));
        w.writeNamespace(kR, QStringLiteral("r"));
        w.writeNamespace(kP, QStringLiteral("p"));
        w.writeStartElement(kP, raiz);
        w.writeStartElement(kP, QStringLiteral("cSld"));
        iniciaArvore(w);
        w.writeEndElement();
        w.writeEndElement();
        // The hook runs after cSld is closed and before the root is, since the schema wants a
        // master's colour map and layout list to follow its slide data.
        if (depois)
            depois(w);
        w.writeEndElement();
    });
}

// Builds the plain design's master: an empty shape tree plus the two things a master must add, a
// colour map and its list of layouts.
QByteArray mestre()
{
    return parteVazia(QStringLiteral("sldMaster"), [](QXmlStreamWriter &w) {
        // An empty element's tag stays open for attributes until the next element is written,
        // which lets the loop below add the whole map to it.
        w.writeEmptyElement(kP, QStringLiteral("clrMap"));
        // Ties the logical colours used on slides to theme slots, such as background bg1 to lt1
        // and text tx1 to dk1. Only the first pair names its type, as it is the one from which the
        // list's element type is deduced.
        for (const auto &[k, v] : {std::pair{"bg1", "lt1"}, {"tx1", "dk1"}, {"bg2", "lt2"}, {"tx2", "dk2"},
                                   {"accent1", "accent1"}, {"accent2", "accent2"}, {"accent3", "accent3"},
                                   {"accent4", "accent4"}, {"accent5", "accent5"}, {"accent6", "accent6"},
                                   {"hlink", "hlink"}, {"folHlink", "folHlink"}})
            w.writeAttribute(QLatin1String(k), QLatin1String(v));
        w.writeStartElement(kP, QStringLiteral("sldLayoutIdLst"));
        w.writeEmptyElement(kP, QStringLiteral("sldLayoutId"));
        w.writeAttribute(QStringLiteral("id"), QStringLiteral("2147483649"));
        // rId1 is resolved in slideMaster1.xml.rels, where it is the layout. The theme is rId2
        // there and is not quoted in this XML, being found by its relationship type.
        w.writeAttribute(kR, QStringLiteral("id"), QStringLiteral("rId1"));
        w.writeEndElement();
    });
}

// Builds a small theme with the three schemes the format requires: colours, fonts and formats. The
// lyrics boxes name their own font and colour, so these values serve mainly as a base for content
// added later in an editor.
QByteArray tema()
{
    return xml([](QXmlStreamWriter &w) {
        w.writeNamespace(kA, QStringLiteral("a"));
        w.writeStartElement(kA, QStringLiteral("theme"));
        w.writeAttribute(QStringLiteral("name"), QStringLiteral("Quorvelle"));
        w.writeStartElement(kA, QStringLiteral("themeElements"));
        w.writeStartElement(kA, QStringLiteral("clrScheme"));
        w.writeAttribute(QStringLiteral("name"), QStringLiteral("Quorvelle"));
        // The twelve slots follow the sequence the schema prescribes, so the entries must not be
        // reordered. Each name is also a target in the colour map of mestre().
        const std::pair<const char *, const char *> cores[] = {
            {"dk1", "000000"}, {"lt1", "FFFFFF"}, {"dk2", "1F497D"}, {"lt2", "EEECE1"}, {"accent1", "4F81BD"},
            {"accent2", "C0504D"}, {"accent3", "9BBB59"}, {"accent4", "8064A2"}, {"accent5", "4BACC6"},
            {"accent6", "F79646"}, {"hlink", "0000FF"}, {"folHlink", "800080"}};
        for (const auto &[nome, rgb] : cores) {
            w.writeStartElement(kA, QLatin1String(nome));
            w.writeEmptyElement(kA, QStringLiteral("srgbClr"));
            w.writeAttribute(QStringLiteral("val"), QLatin1String(rgb));
            w.writeEndElement();
        }
        w.writeEndElement();
        w.writeStartElement(kA, QStringLiteral("fontScheme"));
        w.writeAttribute(QStringLiteral("name"), QStringLiteral("Quorvelle"));
        for (const char *grupo : {"majorFont", "minorFont"}) {
            w.writeStartElement(kA, QLatin1String(grupo));
            // Only the latin script gets a typeface; the ea and cs elements must be present but
            // may name no font.
            for (const char *script : {"latin", "ea", "cs"}) {
                w.writeEmptyElement(kA, QLatin1String(script));
                w.writeAttribute(QStringLiteral("typeface"), script[0] == 'l' ? QStringLiteral("Arial") : QString());
            }
            w.writeEndElement();
        }
        w.writeEndElement();
        w.writeStartElement(kA, QStringLiteral("fmtScheme"));
        w.writeAttribute(QStringLiteral("name"), QStringLiteral("Quorvelle"));
        // Writes the same item three times, because the schema demands at least three entries in
        // each style list, for subtle, moderate and intense formatting.
        const auto lista = [&](const char *nome, const std::function<void()> &item) {
            w.writeStartElement(kA, QLatin1String(nome));
            for (int i = 0; i < 3; ++i)
                item();
            w.writeEndElement();
        };
        // phClr is a placeholder that stands for the colour of whichever shape refers to the
        // style.
        const auto solido = [&] {
            w.writeStartElement(kA, QStringLiteral("solidFill"));
            w.writeEmptyElement(kA, QStringLiteral("schemeClr"));
            w.writeAttribute(QStringLiteral("val"), QStringLiteral("phClr"));
            w.writeEndElement();
        };
        lista("fillStyleLst", solido);
        lista("lnStyleLst", [&] {
            w.writeStartElement(kA, QStringLiteral("ln"));
            // Line width in EMU: 9525 / 12700 is three quarters of a point.
            w.writeAttribute(QStringLiteral("w"), QStringLiteral("9525"));
            solido();
            w.writeEndElement();
        });
        lista("effectStyleLst", [&] {
            w.writeStartElement(kA, QStringLiteral("effectStyle"));
            w.writeEmptyElement(kA, QStringLiteral("effectLst"));
            w.writeEndElement();
        });
        lista("bgFillStyleLst", solido);
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
    });
}

// Turns a stored colour into the RRGGBB text of srgbClr. For 0x00FF8000 the low byte gives red 00,
// the next green 80 and the third blue FF, so the result is "0080FF". Bits above the third byte
// are dropped, and each part is padded to two digits so that the text is six long.
QString corRGB(int cor)
{
    // The settings keep the colour as blue, green, red from the high byte down.
    const int r = cor & 0xFF, g = (cor >> 8) & 0xFF, b = (cor >> 16) & 0xFF;
    return QStringLiteral("%1%2%3").arg(r, 2, 16, QLatin1Char('0')).arg(g, 2, 16, QLatin1Char('0'))
        .arg(b, 2, 16, QLatin1Char('0')).toUpper();
}

// One text box on a slide. The id must be unique on its slide and not 1, position and size are in
// EMU, each entry of linhas becomes a paragraph, and alinhamento is already the XML value ("l",
// "r" or "ctr").
struct Caixa
{
    int id;
    QString nome;
    qint64 x, y, cx, cy;
    QStringList linhas;
    QString alinhamento;
};

// Writes a box as a shape inside the tree that iniciaArvore() left open. The children are written
// in schema order (identity, geometry, text), and strict readers reject a file where that order is
// broken.
void escreveCaixa(QXmlStreamWriter &w, const Caixa &c, const TPowerPointViewer::Fonte &fonte)
{
    w.writeStartElement(kP, QStringLiteral("sp"));
    w.writeStartElement(kP, QStringLiteral("nvSpPr"));
    w.writeEmptyElement(kP, QStringLiteral("cNvPr"));
    w.writeAttribute(QStringLiteral("id"), QString::number(c.id));
    w.writeAttribute(QStringLiteral("name"), c.nome);
    w.writeStartElement(kP, QStringLiteral("cNvSpPr"));
    w.writeAttribute(QStringLiteral("txBox"), QStringLiteral("1"));
    w.writeEndElement();
    w.writeEmptyElement(kP, QStringLiteral("nvPr"));
    w.writeEndElement();
    w.writeStartElement(kP, QStringLiteral("spPr"));
    w.writeStartElement(kA, QStringLiteral("xfrm"));
    w.writeEmptyElement(kA, QStringLiteral("off"));
    w.writeAttribute(QStringLiteral("x"), QString::number(c.x));
    w.writeAttribute(QStringLiteral("y"), QString::number(c.y));
    w.writeEmptyElement(kA, QStringLiteral("ext"));
    w.writeAttribute(QStringLiteral("cx"), QString::number(c.cx));
    w.writeAttribute(QStringLiteral("cy"), QString::number(c.cy));
    w.writeEndElement();
    w.writeStartElement(kA, QStringLiteral("prstGeom"));
    w.writeAttribute(QStringLiteral("prst"), QStringLiteral("rect"));
    w.writeEmptyElement(kA, QStringLiteral("avLst"));
    w.writeEndElement();
    w.writeEndElement();
    w.writeStartElement(kP, QStringLiteral("txBody"));
    // The text wraps at the box's width and is centred vertically. normAutofit lets the
    // presentation program shrink text that is too tall for the box; no scale is worked out here.
    w.writeStartElement(kA, QStringLiteral("bodyPr"));
    w.writeAttribute(QStringLiteral("wrap"), QStringLiteral("square"));
    w.writeAttribute(QStringLiteral("anchor"), QStringLiteral("ctr"));
    w.writeEmptyElement(kA, QStringLiteral("normAutofit"));
    w.writeEndElement();
    w.writeEmptyElement(kA, QStringLiteral("lstStyle"));
    // A text body needs at least one paragraph, so linhas must not be empty. The lyrics box meets
    // this through aparadas(), which returns one empty line for blank text, and the title box
    // passes exactly one line.
    for (const QString &linha : c.linhas) {
        w.writeStartElement(kA, QStringLiteral("p"));
        w.writeEmptyElement(kA, QStringLiteral("pPr"));
        w.writeAttribute(QStringLiteral("algn"), c.alinhamento);
        w.writeStartElement(kA, QStringLiteral("r"));
        w.writeStartElement(kA, QStringLiteral("rPr"));
        w.writeAttribute(QStringLiteral("lang"), QStringLiteral("pt-BR"));
        // Font sizes are in hundredths of a point, so 36 points is written as 3600.
        w.writeAttribute(QStringLiteral("sz"), QString::number(fonte.tamanho * 100));
        // The fill has to come before the font within the run's properties, again by the schema.
        w.writeStartElement(kA, QStringLiteral("solidFill"));
        w.writeEmptyElement(kA, QStringLiteral("srgbClr"));
        w.writeAttribute(QStringLiteral("val"), corRGB(fonte.cor));
        w.writeEndElement();
        w.writeEmptyElement(kA, QStringLiteral("latin"));
        w.writeAttribute(QStringLiteral("typeface"), fonte.nome);
        w.writeEndElement();
        // The writer escapes characters such as & and < itself, so the line is passed as it is.
        w.writeTextElement(kA, QStringLiteral("t"), linha);
        w.writeEndElement();
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
}

// Builds one slide from its boxes, later boxes being drawn over earlier ones. All of them share
// the one font. The layout is not named in this XML; it comes from the slide's own .rels part.
QByteArray slide(const QList<Caixa> &caixas, const TPowerPointViewer::Fonte &fonte)
{
    return xml([&](QXmlStreamWriter &w) {
        w.writeNamespace(kA, QStringLiteral("a"));
        w.writeNamespace(kR, QStringLiteral("r"));
        w.writeNamespace(kP, QStringLiteral("p"));
        w.writeStartElement(kP, QStringLiteral("sld"));
        w.writeStartElement(kP, QStringLiteral("cSld"));
        iniciaArvore(w);
        for (const Caixa &c : caixas)
            escreveCaixa(w, c, fonte);
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
    });
}

QString alinhamentoXML(TPowerPointViewer::Alinhamento alinhamento)
{
    // Without a default label the compiler can warn when an enumerator is added and not handled.
    // Centro leaves the switch for the final return, which also serves a value outside the
    // enumeration.
    switch (alinhamento) {
    case TPowerPointViewer::Alinhamento::Esquerda:
        return QStringLiteral("l");
    case TPowerPointViewer::Alinhamento::Direita:
        return QStringLiteral("r");
    case TPowerPointViewer::Alinhamento::Centro:
        break;
    }
    return QStringLiteral("ctr");
}

// The lines of one slide as the text box keeps them: the whole text trimmed,
// so the empty lines around it go.
QStringList aparadas(const QStringList &linhas)
{
    // Blank lines between verses survive, while those at either end do not: {"", " A ", "", "B",
    // ""} becomes {"A", "", "B"}. Text that is blank throughout still yields one empty line, since
    // splitting an empty string gives one entry.
    QStringList texto = linhas.join(QLatin1Char('\n')).trimmed().split(QLatin1Char('\n'));
    for (QString &l : texto)
        l = l.trimmed();
    return texto;
}

} // namespace

// Cuts the lines in steps of linhasPorSlide, so 5 lines at 2 per slide give 3 groups, the last
// with one empty line added. linhasPorSlide must be at least 1 or the loop cannot advance to the
// end; GravaApresentacao() ensures this for its own call. An empty list gives no groups.
QList<QStringList> TPowerPointViewer::Slides(const QStringList &linhas, int linhasPorSlide)
{
    QList<QStringList> slides;
    for (int inicio = 0; inicio < linhas.size(); inicio += linhasPorSlide) {
        QStringList grupo = linhas.mid(inicio, linhasPorSlide);
        while (grupo.size() < linhasPorSlide)
            grupo.append(QString());
        slides.append(grupo);
    }
    return slides;
}

bool TPowerPointViewer::CreateSlides(const Fonte &fonte, Alinhamento alinhamento, const QString &modelo,
                                     const QString &saida, const QString &arquivoLetra, int linhasPorSlide)
{
    // An unreadable lyrics file ends the call before the output is opened. Le() gets m_erro to put
    // its reason in.
    const std::optional<ArquivoDeTexto::Conteudo> letra = ArquivoDeTexto::Le(arquivoLetra, &m_erro);
    if (!letra)
        return false;
    // A template that cannot be used leaves the plain design, and the user is told so.
    std::optional<ModeloDeApresentacao> desenho;
    // Cleared on each run that gets past the reading, so that a warning from an earlier template
    // does not remain.
    m_aviso.clear();
    if (!modelo.isEmpty()) {
        desenho.emplace(modelo);
        if (!desenho->Valido()) {
            // The message is taken before reset(), which destroys the object that holds it. An
            // unusable template is a warning only, so the result can still be true with Aviso()
            // set.
            m_aviso = desenho->Erro() + QStringLiteral(" A apresentação foi criada sem o modelo.");
            desenho.reset();
        }
    }
    // desenho stays alive on this stack frame until the call returns, so a plain pointer is
    // enough; null selects the plain design. Splitting always gives at least one line, so even an
    // empty lyrics file yields one slide.
    return GravaApresentacao(fonte, alinhamento, saida, letra->texto.split(QLatin1Char('\n')), linhasPorSlide,
                             desenho ? &*desenho : nullptr);
}

bool TPowerPointViewer::GravaApresentacao(const Fonte &fonte, Alinhamento alinhamento, const QString &saida,
                                          const QStringList &linhas, int linhasPorSlide,
                                          const ModeloDeApresentacao *modelo)
{
    // The boxes are sized from the real slide. On the plain 9144000 by 6858000 slide the lyrics
    // box is 8229600 by 4526280, and halving what is left puts it at x 457200, y 1165860.
    const qint64 largura = modelo ? modelo->Largura() : kLargura;
    const qint64 altura = modelo ? modelo->Altura() : kAltura;
    const qint64 larguraTexto = qint64(double(largura) * kParteDaLargura);
    const qint64 alturaTexto = qint64(double(altura) * kParteDaAltura);
    // The count is raised to at least 1 because Slides() steps by it. The grouping has to be known
    // before the first entry is written, since the content types list each slide.
    const QList<QStringList> slides = Slides(linhas, std::max(1, linhasPorSlide));
    ArquivoZip zip;
    if (!zip.Abre(saida)) {
        m_erro = zip.Erro();
        return false;
    }
    const auto adiciona = [&zip](const QString &entrada, const QByteArray &dados) {
        return zip.AdicionaDados(dados, entrada, false);
    };
    // Starts with the master as rId1; the loop below appends the slides. The target name is fixed,
    // so a template's parts also have to include a master under this name.
    QList<Relacao> relacoesDaApresentacao{{QStringLiteral("rId1"), QStringLiteral("slideMaster"),
                                            QStringLiteral("slideMasters/slideMaster1.xml")}};
    // The && chain stops at the first entry that fails, and ok carries that result through the
    // later steps so that nothing more is added.
    bool ok = adiciona(QStringLiteral("[Content_Types].xml"), tiposDeConteudo(int(slides.size()), modelo))
        && adiciona(QStringLiteral("_rels/.rels"),
                    relacoes({{QStringLiteral("rId1"), QStringLiteral("officeDocument"), QStringLiteral("ppt/presentation.xml")}}));
    // The template's masters, layouts, themes and pictures, or the plain ones of our own.
    if (modelo) {
        for (const auto &[nome, dados] : modelo->Partes())
            ok = ok && adiciona(nome, dados);
    } else {
        // Master and layout point at each other, and the master alone points at the theme. Targets
        // climb with "../" because they are relative to the part's own folder.
        ok = ok && adiciona(QStringLiteral("ppt/slideMasters/slideMaster1.xml"), mestre())
        && adiciona(QStringLiteral("ppt/slideMasters/_rels/slideMaster1.xml.rels"),
                    relacoes({{QStringLiteral("rId1"), QStringLiteral("slideLayout"), QStringLiteral("../slideLayouts/slideLayout1.xml")},
                              {QStringLiteral("rId2"), QStringLiteral("theme"), QStringLiteral("../theme/theme1.xml")}}))
        && adiciona(QStringLiteral("ppt/slideLayouts/slideLayout1.xml"), parteVazia(QStringLiteral("sldLayout")))
        && adiciona(QStringLiteral("ppt/slideLayouts/_rels/slideLayout1.xml.rels"),
                    relacoes({{QStringLiteral("rId1"), QStringLiteral("slideMaster"), QStringLiteral("../slideMasters/slideMaster1.xml")}}))
        && adiciona(QStringLiteral("ppt/theme/theme1.xml"), tema());
    }
    const QString algn = alinhamentoXML(alinhamento);
    for (int i = 0; ok && i < slides.size(); ++i) {
        // Integer halving of the leftover space centres the box. Shape id 2 is the first one free
        // after the tree's own.
        QList<Caixa> caixas{{2, QStringLiteral("Letra"), (largura - larguraTexto) / 2, (altura - alturaTexto) / 2,
                             larguraTexto, alturaTexto, aparadas(slides[i]), algn}};
        // The title spans the full width, starts 17 points down and is 100 points high. It is
        // centred whatever alignment was chosen, and it repeats the first line, which also stays
        // in the lyrics box. If that line is blank, so is the title.
        if (i == 0)
            caixas.append({3, QStringLiteral("Título"), 0, 17 * kPonto, largura, 100 * kPonto,
                           {linhas.value(0).trimmed()}, QStringLiteral("ctr")});
        const QString nome = QStringLiteral("slide%1.xml").arg(i + 1);
        // For i = 0 this is slide1.xml under rId2, the id apresentacao() writes for slide 1.
        relacoesDaApresentacao.append({QStringLiteral("rId%1").arg(i + 2), QStringLiteral("slide"), QStringLiteral("slides/") + nome});
        // Each slide carries a .rels part linking it to slideLayout1.xml, with a template as well
        // as without one.
        ok = adiciona(QStringLiteral("ppt/slides/") + nome, slide(caixas, fonte))
            && adiciona(QStringLiteral("ppt/slides/_rels/") + nome + QStringLiteral(".rels"),
                        relacoes({{QStringLiteral("rId1"), QStringLiteral("slideLayout"), QStringLiteral("../slideLayouts/slideLayout1.xml")}}));
    }
    // The presentation's relationships can only be written now that the loop has collected every
    // slide.
    ok = ok && adiciona(QStringLiteral("ppt/presentation.xml"), apresentacao(int(slides.size()), largura, altura))
        && adiciona(QStringLiteral("ppt/_rels/presentation.xml.rels"), relacoes(relacoesDaApresentacao));
    // Fecha() runs only if all entries went in, and its own failure takes the same path as theirs.
    if (!ok || !zip.Fecha()) {
        // The archive's message is copied before Descarta() is called; the general text with the
        // bare file name is used when the archive gives none.
        m_erro = zip.Erro().isEmpty() ? QStringLiteral("Não foi possível gravar a apresentação \"%1\".").arg(QFileInfo(saida).fileName())
                                      : zip.Erro();
        zip.Descarta();
        return false;
    }
    return true;
}
