#include "support/ParametrosFixture.h"

#include "ArquivoDeTeste.h"
#include "TextoDoPdf.h"

#include "core/db/JetRecordset.h"
#include "core/interfaces/VariaveisDasCartas.h"
#include "core/services/RecordingProcessService.h"
#include "reports/RelatoriosSubsystem.h"
#include "reports/CriteriosDePessoas.h"
#include "reports/ParametrosDosRelatorios.h"
#include "reports/PrologoDoDespacho.h"
#include "reports/cartas/ConsultaDasCartas.h"
#include "reports/cartas/GeracaoAutomaticaDeDocumentos.h"
#include "reports/cartas/GeracaoDeCartas.h"
#include "reports/cartas/ModeloDeCarta.h"
#include "reports/cartas/PastaDeTrabalho.h"
#include "reports/cartas/formProgressoCartas.h"
#include "core/richtext/RtfReader.h"
#include "reports/formRelatParamVertical.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// A template as a word processor writes it: two fonts, the name bold in
// the second, the notes italic, a variable whose end is bold (it is found
// all the same), the photo on a line of its own and a variable the letters
// refuse.
const QByteArray kModelo =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman\\fcharset0 Times New "
    "Roman;}}\n\\viewkind4\\uc1\\pard\\f0\\fs24 Prezad<ArtDefMinPes> {\\b\\f1 <NomePes>},\\par\n"
    "\\pard Anota\\'e7\\'f5es:\\par\n\\pard\\i <ObsPes>\\i0\\par\n\\pard Foto: <FotoPes>\\par\n"
    "\\pard CPF: <CPF{\\b Pes>}\\par\n\\pard Liturgia: <LiturgiaDoEvento>\\par\n}\n";

// The template variables, answered from the person's row as the engine
// would: the name, the article by sex, the notes as a list, the photo's
// path and the CPF; an empty value is listed while the check is on.
class VariaveisDeTeste : public VariaveisDasCartas
{
public:
    QStringList EmUso(const QString &texto) const override
    {
        QStringList emUso;
        for (const char *nome : {"<ArtDefMinPes>", "<CPFPes>", "<FotoPes>", "<LiturgiaDoEvento>", "<NomePes>", "<ObsPes>"})
            if (texto.contains(QString::fromLatin1(nome)))
                emUso << QString::fromLatin1(nome);
        return emUso;
    }
    void PerguntaValores(const QString &texto) override { perguntado = texto; }
    QString ConsultaDePessoas() const override { return QStringLiteral("SELECT P.* FROM Participantes AS P"); }
    void SetPessoa(const JetRecordset &pessoas, int linha) override
    {
        m_pessoas = pessoas;
        m_linha = linha;
    }
    void SetVerificacao(bool ligada, QStringList *faltantes) override { m_faltantes = ligada ? faltantes : nullptr; }
    QStringList CabecalhoDeFaltantes() const override { return {QStringLiteral("Faltam:"), QString()}; }
    QString Valor(const QString &variavel) override
    {
        const auto coluna = [this](const char *nome) { return m_pessoas.text(m_linha, m_pessoas.columnIndex(QLatin1String(nome))); };
        QString valor;
        if (variavel == u"<NomePes>")
            valor = coluna("Nome");
        else if (variavel == u"<ObsPes>")
            valor = coluna("Obs");
        else if (variavel == u"<FotoPes>")
            valor = coluna("CaminhoFoto");
        else if (variavel == u"<CPFPes>")
            valor = coluna("CPF");
        else if (variavel == u"<ArtDefMinPes>")
            valor = coluna("Sexo") == u"M" ? QStringLiteral("o") : coluna("Sexo") == u"F" ? QStringLiteral("a") : QString();
        if (valor.isEmpty() && m_faltantes)
            m_faltantes->append(variavel + QStringLiteral(" em ") + coluna("Nome"));
        return valor;
    }

    QString perguntado;

private:
    JetRecordset m_pessoas;
    int m_linha = 0;
    QStringList *m_faltantes = nullptr;
};

QStringList linhasDoDocumento(const QTextDocument &documento)
{
    QStringList linhas;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next())
        linhas << b.text();
    while (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

// unrtf writes the pictures it finds into the folder it runs in.
QString saidaDe(const QString &programa, const QStringList &argumentos, const QString &pasta)
{
    QProcess processo;
    processo.setWorkingDirectory(pasta);
    processo.start(programa, argumentos);
    if (!processo.waitForFinished(120000) || processo.exitCode() != 0)
        return QString();
    return QString::fromUtf8(processo.readAllStandardOutput());
}

// Blank runs made one blank, empty lines left out: how readers differ.
QStringList linhasDoTexto(const QString &texto)
{
    QStringList linhas;
    for (QString linha : texto.split(QLatin1Char('\n'))) {
        linha = linha.simplified();
        if (!linha.isEmpty())
            linhas << linha;
    }
    return linhas;
}

} // namespace

// Letters from a template for every filtered person: the values of each
// person where the variables stood, with the formats around them, the
// photo at its mark, read back by our reader and by two others; the names
// of the letters; and the user's path from the menu to the saved and
// printed letters, with the refused variables and the missing values.
class TstCartasDeModelos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cartaPreenchida_data();
    void cartaPreenchida();
    void leituraIndependente();
    void pessoasDasCartas_data();
    void pessoasDasCartas();
    void modeloSemVariaveis();
    void modeloQueNaoELido_data();
    void modeloQueNaoELido();
    void janelaDeProgresso();
    void nomesSeguros_data();
    void nomesSeguros();
    void nomesUnicos();
    void caminhoDoUsuario();
    void janelaCancelada();
    void paradaEntreCartas();
    void somenteImpressao();

private:
    struct Geracao
    {
        RelatoriosSubsystem subsistema{[](const QString &) {}};
        VariaveisDeTeste variaveis;
        RecordingProcessService processos;
        QStringList faltantes;
        QString pdf;
    };
    // The subsystem on the fixture, the template chosen, the window answered
    // by `janela` (its result), the printing into a PDF file.
    void prepara(Geracao &g, const std::function<int(TfrmRelatParamVertical &)> &janela);
    QString modelo() const { return m_pasta.filePath(QStringLiteral("Modelos/Aniversário.rtf")); }
    QString temp() const { return m_pasta.filePath(QStringLiteral("Modelos/Temp")); }
    QStringList cartasSalvas() const { return QDir(temp()).entryList(QDir::Files, QDir::Name); }

    std::unique_ptr<ParametrosFixture> m_f;
    QTemporaryDir m_pasta;
    QString m_jpeg;
    QString m_png;
    JetRecordset m_pessoas;
    QStringList m_cartas; // the letters written by cartaPreenchida, by person
};

void TstCartasDeModelos::initTestCase()
{
    m_f = std::make_unique<ParametrosFixture>();
    QVERIFY(QDir(m_pasta.path()).mkpath(QStringLiteral("Modelos")) && QDir(m_pasta.path()).mkpath(QStringLiteral("Fotos")));
    ArquivoDeTeste::Grava(modelo(), kModelo);
    QImage foto(60, 80, QImage::Format_RGB32);
    foto.fill(QColor(200, 120, 40));
    m_jpeg = m_pasta.filePath(QStringLiteral("Fotos/joao.jpg"));
    m_png = m_pasta.filePath(QStringLiteral("Fotos/maria.png"));
    QVERIFY(foto.save(m_jpeg, "JPG") && foto.save(m_png, "PNG"));
    const auto pessoa = [&](int codigo, const char *nome, const char *tipo, const char *sexo, const QString &obs,
                            const QString &foto, const char *cpf) {
        m_f->exec(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, TipoPessoa, Sexo, CodVinculo, Ativo, Obs, "
                                 "CaminhoFoto, CPF) VALUES (:c, :n, :t, :s, :v, 'S', :o, :f, :cpf)"),
                  {{QStringLiteral("c"), codigo}, {QStringLiteral("n"), QString::fromUtf8(nome)},
                   {QStringLiteral("t"), QString::fromLatin1(tipo)}, {QStringLiteral("s"), QString::fromLatin1(sexo)},
                   {QStringLiteral("v"), QString::fromLatin1(*tipo == 'F' ? "M" : "S")}, {QStringLiteral("o"), obs},
                   {QStringLiteral("f"), foto}, {QStringLiteral("cpf"), QString::fromLatin1(cpf)}});
    };
    pessoa(101, "João da Silva", "F", "M", QStringLiteral("Diácono desde 2010\nCoral {tenor}\nVisita às quintas\n"),
           m_jpeg, "");
    pessoa(102, "Maria Souza", "F", "F", QStringLiteral("Professora da EBD"), m_png, "123.456.789-09");
    pessoa(103, "Associação Luz/Vida: \"Central\"", "J", "", QString(), QString(), "");
    // João was born in May; Maria teaches.
    m_f->exec(QStringLiteral("UPDATE Participantes SET DataNasc = :d WHERE Codigo = 101"),
              {{QStringLiteral("d"), QDateTime(QDate(1980, 5, 20), QTime(0, 0))}});
    m_f->exec(QStringLiteral("INSERT INTO Equipes (Codigo, Nome, TipoEquipe) VALUES (9, 'Professores', 'M')"));
    m_f->exec(QStringLiteral("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante) VALUES (9, 102)"));
    m_pessoas = m_f->db().Query(QStringLiteral("SELECT P.* FROM Participantes AS P WHERE P.Codigo > 100 ORDER BY P.Codigo"));
    QCOMPARE(m_pessoas.RecordCount(), 3);
}

void TstCartasDeModelos::cartaPreenchida_data()
{
    QTest::addColumn<int>("linha");
    QTest::addColumn<QStringList>("texto");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QByteArray>("imagem"); // the picture's kind in the RTF; empty: none
    const QString foto = QStringLiteral("Foto: ") + QChar(QChar::ObjectReplacementCharacter);
    const QString liturgia = QStringLiteral("Liturgia: <LiturgiaDoEvento>");
    QTest::newRow("homem") << 0
                           << QStringList{"Prezado João da Silva,", "Anotações:", "Diácono desde 2010", "Coral {tenor}",
                                          "Visita às quintas", foto, "CPF: ", liturgia}
                           << "João da Silva" << QByteArray("\\jpegblip");
    QTest::newRow("mulher") << 1
                            << QStringList{"Prezada Maria Souza,", "Anotações:", "Professora da EBD", foto,
                                           "CPF: 123.456.789-09", liturgia}
                            << "Maria Souza" << QByteArray("\\pngblip");
    QTest::newRow("organização") << 2
                                 << QStringList{"Prezad Associação Luz/Vida: \"Central\",", "Anotações:", "",
                                                "Foto: ", "CPF: ", liturgia}
                                 << "Associação Luz/Vida: \"Central\"" << QByteArray();
}

void TstCartasDeModelos::cartaPreenchida()
{
    QFETCH(int, linha);
    QFETCH(QStringList, texto);
    QFETCH(QString, nome);
    QFETCH(QByteArray, imagem);
    ModeloDeCarta modelo;
    QString erro;
    QVERIFY2(modelo.Le(kModelo, &erro), qPrintable(erro));
    VariaveisDeTeste variaveis;
    QStringList emUso = variaveis.EmUso(modelo.TextoSimples());
    emUso.removeAll(QStringLiteral("<LiturgiaDoEvento>"));
    modelo.Prepara(emUso);
    const QByteArray carta = GeracaoDeCartas::Carta(variaveis, modelo, m_pessoas, linha);
    const QString arquivo = m_pasta.filePath(QStringLiteral("carta%1.rtf").arg(linha));
    ArquivoDeTeste::Grava(arquivo, carta);
    m_cartas << arquivo;

    QTextDocument documento;
    QVERIFY(RtfReader::Read(carta, documento).Ok());
    QCOMPARE(linhasDoDocumento(documento), texto);
    // The name in the bold serif font it stood in, the comma after it and
    // the article before it in the plain text's font.
    const QTextCursor achado = documento.find(nome, 0, QTextDocument::FindCaseSensitively);
    QVERIFY(!achado.isNull());
    QTextCursor dentro(&documento);
    dentro.setPosition(achado.selectionStart() + 1);
    QVERIFY(dentro.charFormat().fontWeight() >= QFont::Bold);
    QCOMPARE(dentro.charFormat().fontFamilies().toStringList().value(0), QStringLiteral("Times New Roman"));
    dentro.setPosition(achado.selectionEnd() + 1);
    QVERIFY(dentro.charFormat().fontWeight() < QFont::Bold);
    QCOMPARE(dentro.charFormat().fontFamilies().toStringList().value(0), QStringLiteral("Arial"));
    // The notes' lines keep the italic of the line they stand in.
    const QTextBlock notas = documento.findBlockByNumber(2);
    if (!notas.text().isEmpty())
        QVERIFY(notas.begin().fragment().charFormat().fontItalic());
    // The picture where the mark was, the mark gone; a JPEG as its own bytes.
    QVERIFY(!carta.contains("<FotoPes>"));
    QCOMPARE(carta.contains("\\pict"), !imagem.isEmpty());
    if (!imagem.isEmpty()) {
        QVERIFY(carta.contains(imagem));
        const QByteArray original = ArquivoDeTeste::Le(imagem == "\\jpegblip" ? m_jpeg : m_png);
        QByteArray hex = carta.mid(carta.indexOf(imagem));
        hex = hex.left(hex.indexOf('}')).mid(hex.indexOf('\n'));
        hex.replace('\n', QByteArray());
        QCOMPARE(QByteArray::fromHex(hex), original);
        const QTextBlock linhaDaFoto = documento.findBlockByNumber(int(texto.size()) - 3);
        bool temImagem = false;
        for (auto f = linhaDaFoto.begin(); !f.atEnd(); ++f)
            temImagem = temImagem || f.fragment().charFormat().isImageFormat();
        QVERIFY2(temImagem, qPrintable(linhaDaFoto.text()));
    }
    // No converted copy of the photo beside it.
    QCOMPARE(QDir(m_pasta.filePath(QStringLiteral("Fotos"))).entryList(QDir::Files).size(), 2);
}

// The letters read by two readers of other makers: the words in their
// places (LibreOffice), the bold of the name and its font (unrtf).
void TstCartasDeModelos::leituraIndependente()
{
    QCOMPARE(m_cartas.size(), 3);
    const QString saida = m_pasta.filePath(QStringLiteral("txt"));
    const QString perfil = QUrl::fromLocalFile(m_pasta.filePath(QStringLiteral("perfil"))).toString();
    QProcess soffice;
    soffice.start(QStringLiteral("soffice"), QStringList{QStringLiteral("-env:UserInstallation=") + perfil,
                                                         QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                                         QStringLiteral("txt:Text (encoded):UTF8"),
                                                         QStringLiteral("--outdir"), saida}
                                                 + m_cartas);
    QVERIFY(soffice.waitForFinished(180000));
    const QStringList homem = linhasDoTexto(QString::fromUtf8(ArquivoDeTeste::Le(saida + QStringLiteral("/carta0.txt"))));
    QCOMPARE(homem.mid(0, 5), (QStringList{"Prezado João da Silva,", "Anotações:", "Diácono desde 2010", "Coral {tenor}",
                                          "Visita às quintas"}));
    const QStringList mulher = linhasDoTexto(QString::fromUtf8(ArquivoDeTeste::Le(saida + QStringLiteral("/carta1.txt"))));
    QVERIFY2(mulher.contains(QStringLiteral("CPF: 123.456.789-09")), qPrintable(mulher.join(u'|')));
    const QStringList organizacao =
        linhasDoTexto(QString::fromUtf8(ArquivoDeTeste::Le(saida + QStringLiteral("/carta2.txt"))));
    QCOMPARE(organizacao.value(0), QStringLiteral("Prezad Associação Luz/Vida: \"Central\","));

    QVERIFY(QDir(saida).mkpath(QStringLiteral("unrtf")));
    const QString pasta = saida + QStringLiteral("/unrtf");
    const QString html = saidaDe(QStringLiteral("unrtf"), {QStringLiteral("--html"), m_cartas.at(0)}, pasta);
    QVERIFY2(html.contains(QStringLiteral("<font face=\"Times New Roman\"><font size=\"3\"><b>Jo&atilde;o da Silva</b>")),
             qPrintable(html));
    QVERIFY(html.contains(QStringLiteral("<font face=\"Arial\"><font size=\"3\">,</font>")));
    QVERIFY(html.contains(QStringLiteral("<i>Di&aacute;cono desde 2010<br>\nCoral {tenor}<br>\nVisita &agrave;s quintas</i>")));
    // The picture where the mark was, as the JPEG it is.
    QVERIFY(html.contains(QRegularExpression(QStringLiteral("Foto: <!--[^>]*60 by 80[^>]*-->\\s*<img src=\"pict001.jpg\">"))));
    QCOMPARE(ArquivoDeTeste::Le(pasta + QStringLiteral("/pict001.jpg")), ArquivoDeTeste::Le(m_jpeg));
}

// The people of a run: one person type, the team's members, the birthday
// period, by name.
void TstCartasDeModelos::pessoasDasCartas_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("vinculos");
    QTest::addColumn<int>("equipe");
    QTest::addColumn<QDate>("inicio"); // invalid: no birthday period
    QTest::addColumn<QStringList>("esperados");
    QTest::newRow("pessoas físicas") << "F" << "M" << -9999 << QDate() << QStringList{"João da Silva", "Maria Souza"};
    QTest::newRow("pessoas jurídicas") << "J" << "S" << -9999 << QDate()
                                      << QStringList{"Associação Luz/Vida: \"Central\""};
    QTest::newRow("membros da equipe") << "F" << "M" << 9 << QDate() << QStringList{"Maria Souza"};
    QTest::newRow("aniversariantes de maio") << "F" << "M" << -9999 << QDate(2026, 5, 1) << QStringList{"João da Silva"};
}

void TstCartasDeModelos::pessoasDasCartas()
{
    QFETCH(QString, tipo);
    QFETCH(QString, vinculos);
    QFETCH(int, equipe);
    QFETCH(QDate, inicio);
    QFETCH(QStringList, esperados);
    CriteriosDePessoas c;
    c.OpcoesFisJur = tipo;
    c.OpcoesVinculos = vinculos;
    c.Equipe = equipe;
    ParametrosDosRelatorios p;
    PrologoDoDespacho::Executa(p, {false, 0, 0, inicio.isValid(), true, inicio, inicio.addMonths(1).addDays(-1)},
                               QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
    const ConsultaDasCartas::Sql sql = ConsultaDasCartas::Monta(VariaveisDeTeste().ConsultaDePessoas(), c);
    const JetRecordset pessoas = m_f->db().Query(sql.texto, sql.valores);
    QStringList nomes;
    for (int linha : ConsultaDasCartas::Aceitas(pessoas, p))
        nomes << pessoas.text(linha, pessoas.columnIndex(QStringLiteral("Nome")));
    QCOMPARE(nomes, esperados);
}

// A template without variables still gives every person a letter: the template's text.
void TstCartasDeModelos::modeloSemVariaveis()
{
    ModeloDeCarta modelo;
    QVERIFY(modelo.Le("{\\rtf1\\ansi {\\b Aviso} a todos.\\par}", nullptr));
    VariaveisDeTeste variaveis;
    modelo.Prepara(variaveis.EmUso(modelo.TextoSimples()));
    QVERIFY(modelo.Variaveis().isEmpty());
    for (int linha = 0; linha < m_pessoas.RecordCount(); ++linha) {
        QTextDocument documento;
        QVERIFY(RtfReader::Read(GeracaoDeCartas::Carta(variaveis, modelo, m_pessoas, linha), documento).Ok());
        QCOMPARE(documento.toPlainText(), QStringLiteral("Aviso a todos."));
    }
}

// A file that is no formatted text, or was cut, is refused with a message
// of its own, and nothing runs.
void TstCartasDeModelos::modeloQueNaoELido_data()
{
    QTest::addColumn<QByteArray>("conteudo");
    QTest::newRow("texto simples") << QByteArray("Querido <NomePes>");
    QTest::newRow("cortado") << kModelo.left(kModelo.size() / 2);
}

void TstCartasDeModelos::modeloQueNaoELido()
{
    QFETCH(QByteArray, conteudo);
    Geracao g;
    prepara(g, [](TfrmRelatParamVertical &) { return int(QDialog::Accepted); });
    ArquivoDeTeste::Grava(modelo(), conteudo);
    g.subsistema.Lanca(GeracaoAutomaticaDeDocumentos::kTipo);
    ArquivoDeTeste::Grava(modelo(), kModelo);
    QVERIFY2(m_f->messages().lastText().startsWith(QStringLiteral("O modelo \"") + modelo() + QStringLiteral("\" não pôde ser lido: ")),
             qPrintable(m_f->messages().lastText()));
    QVERIFY(g.variaveis.perguntado.isEmpty());
    QVERIFY(!QFileInfo::exists(temp()));
}

// "Parar" (or Esc) ends the run once the letter being made is done.
void TstCartasDeModelos::janelaDeProgresso()
{
    TfrmProgressoCartas janela(QStringLiteral("QUORVELLE"), 3);
    janela.show();
    QVERIFY(janela.Avanca(1, 3, QStringLiteral("Ana")));
    QCOMPARE(janela.lblSituacao()->text(), QStringLiteral("Documento de \"Ana\" gerado."));
    QTest::mouseClick(janela.btnParar(), Qt::LeftButton);
    QVERIFY(!janela.btnParar()->isEnabled());
    QVERIFY(!janela.Avanca(2, 3, QStringLiteral("Bia")));
    TfrmProgressoCartas outra(QStringLiteral("QUORVELLE"), 3);
    outra.show();
    QTest::keyClick(&outra, Qt::Key_Escape);
    QVERIFY(outra.Parou());
    QVERIFY(outra.isVisible());
}

void TstCartasDeModelos::nomesSeguros_data()
{
    QTest::addColumn<QString>("modelo");
    QTest::addColumn<QString>("pessoa");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("nome comum") << "/m/Aniversário.rtf" << "João da Silva" << "Aniversário_João da Silva_5-1-2027 9-3-7.rtf";
    QTest::newRow("barra, dois-pontos e aspas") << "/m/Carta.RTF" << "Associação Luz/Vida: \"Central\""
                                               << "Carta_Associação Luz_Vida_ _Central__5-1-2027 9-3-7.rtf";
    QTest::newRow("caracteres de controle e curingas") << "/m/c.rtf" << "Ana\t*?<>|\\" << "c_Ana________5-1-2027 9-3-7.rtf";
    QTest::newRow("pontos e brancos nas pontas") << "/m/c.rtf" << " ..Zé.. " << "c_Zé_5-1-2027 9-3-7.rtf";
    QTest::newRow("sem nome") << "/m/c.rtf" << "" << "c___5-1-2027 9-3-7.rtf";
    QTest::newRow("nome comprido") << "/m/c.rtf" << QString(300, u'a') << "c_" + QString(80, u'a') + "_5-1-2027 9-3-7.rtf";
}

void TstCartasDeModelos::nomesSeguros()
{
    QFETCH(QString, modelo);
    QFETCH(QString, pessoa);
    QFETCH(QString, esperado);
    QCOMPARE(PastaDeTrabalho::NomeDaCopia(modelo, pessoa, QDateTime(QDate(2027, 1, 5), QTime(9, 3, 7))), esperado);
}

// Two letters of one name in one second: the second never overwrites the first.
void TstCartasDeModelos::nomesUnicos()
{
    QTemporaryDir dir;
    QString erro;
    const QString pasta = PastaDeTrabalho::Garante(dir.filePath(QStringLiteral("m.rtf")), &erro);
    QCOMPARE(pasta, dir.filePath(QStringLiteral("Temp")));
    QVERIFY(QFileInfo(pasta).isDir());
    const QString nome = QStringLiteral("m_Ana_5-1-2027 9-3-7.rtf");
    const QString primeiro = PastaDeTrabalho::Reserva(pasta, nome, &erro);
    ArquivoDeTeste::Grava(primeiro, "primeira");
    const QString segundo = PastaDeTrabalho::Reserva(pasta, nome, &erro);
    QCOMPARE(QFileInfo(primeiro).fileName(), nome);
    QCOMPARE(QFileInfo(segundo).fileName(), QStringLiteral("m_Ana_5-1-2027 9-3-7 (2).rtf"));
    QCOMPARE(ArquivoDeTeste::Le(primeiro), QByteArray("primeira"));
    // A working folder that cannot be made is said, not ignored.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("x")));
    ArquivoDeTeste::Grava(dir.filePath(QStringLiteral("x/Temp")), QByteArray());
    QVERIFY(PastaDeTrabalho::Garante(dir.filePath(QStringLiteral("x/m.rtf")), &erro).isEmpty());
    QVERIFY(erro.contains(QStringLiteral("Temp")));
}

void TstCartasDeModelos::prepara(Geracao &g, const std::function<int(TfrmRelatParamVertical &)> &janela)
{
    QDir(temp()).removeRecursively();
    m_f->messages().clear();
    g.subsistema.SetProcessos(&g.processos);
    g.subsistema.SetCartas([&g] { return &g.variaveis; });
    g.subsistema.Prepara(m_f->sessao(), &m_f->settings);
    g.subsistema.SetExecutor([janela](QDialog &d) { return janela(static_cast<TfrmRelatParamVertical &>(d)); });
    g.pdf = m_pasta.filePath(QStringLiteral("cartas.pdf"));
    QFile::remove(g.pdf);
    GeracaoAutomaticaDeDocumentos &cartas = *g.subsistema.Cartas();
    cartas.SetEscolheImpressora([&g] { return std::make_unique<QPdfWriter>(g.pdf); });
    cartas.SetMostraFaltantes([&g](const QString &texto) { g.faltantes = texto.split(u'\n'); });
    m_f->messages().answerFile(modelo());
}

namespace {

QCheckBox *caixa(TfrmRelatParamVertical &form, const char *nome)
{
    return form.findChild<QCheckBox *>(QLatin1String(nome));
}

} // namespace

// From the menu item: the template, its refused variable told, its
// questions asked, the people of the window, the question of the missing
// values, the letters saved and printed, the list shown, the folder opened.
void TstCartasDeModelos::caminhoDoUsuario()
{
    Geracao g;
    QString titulo, folha;
    prepara(g, [&](TfrmRelatParamVertical &form) {
        titulo = form.windowTitle();
        folha = form.pcParametros()->tabText(0);
        QCheckBox *salvar = caixa(form, "chkDocumentoSalva");
        QCheckBox *imprimir = caixa(form, "chkDocumentoImprime");
        QCheckBox *abrir = caixa(form, "chkDocumentosAbrirPasta");
        // One of "Salvar" and "Imprimir" stays ticked; without saving there is no folder to open.
        salvar->setChecked(false);
        if (!imprimir->isChecked() || abrir->isChecked() || abrir->isEnabled())
            return int(QDialog::Rejected);
        imprimir->setChecked(false);
        if (!salvar->isChecked())
            return int(QDialog::Rejected);
        imprimir->setChecked(true);
        abrir->setChecked(true);
        form.btnOKClick();
        return form.result();
    });
    m_f->messages().answerDialog(MessageService::mrYes);
    g.subsistema.Lanca(GeracaoAutomaticaDeDocumentos::kTipo);

    QVERIFY2(titulo.endsWith(QStringLiteral(" - Escolha de Parâmetros ")), qPrintable(titulo));
    QCOMPARE(folha, QStringLiteral("Filtragem de Pessoas"));
    const QStringList textos = m_f->messages().texts();
    QVERIFY2(textos.contains(GeracaoAutomaticaDeDocumentos::MensagemDeRecusa(QStringLiteral("<LiturgiaDoEvento>"))),
             qPrintable(textos.join(u'|')));
    QCOMPARE(GeracaoAutomaticaDeDocumentos::MensagemDeRecusa(QStringLiteral("<LiturgiaDoEvento>")),
             QStringLiteral("A variável \"<LiturgiaDoEvento>\" não pode ser utilizada na criação de documentos, apenas "
                            "de e-mails!"));
    QVERIFY(g.variaveis.perguntado.contains(QStringLiteral("<NomePes>")));
    // The physical persons of the fixture, by name; the organisation is not one.
    const QStringList salvas = cartasSalvas();
    QCOMPARE(salvas, (QStringList{"Aniversário_João da Silva_10-3-2026 9-30-0.rtf",
                                  "Aniversário_Maria Souza_10-3-2026 9-30-0.rtf"}));
    QVERIFY(ArquivoDeTeste::Le(temp() + u'/' + salvas.at(0)).contains("\\jpegblip"));
    const QStringList paginas = PaginasDoPdf(g.pdf);
    QCOMPARE(paginas.size(), 2);
    QVERIFY(paginas.at(0).contains(QStringLiteral("Prezado João da Silva")));
    QVERIFY(paginas.at(1).contains(QStringLiteral("Prezada Maria Souza")));
    QCOMPARE(ImagensDoPdf(g.pdf), 2);
    // The missing values: told, then listed under their header.
    QVERIFY(textos.contains(QStringLiteral("Deseja verificar a ausência de alguma informação nos documentos que serão "
                                           "gerados?")));
    QVERIFY(textos.last().startsWith(QStringLiteral("Algumas informações não puderam ser substituídas")));
    QCOMPARE(g.faltantes, (QStringList{"Faltam:", "", "<CPFPes> em João da Silva"}));
    QCOMPARE(g.processos.calls.size(), 1);
    QCOMPARE(g.processos.calls.at(0).program, temp());
    QVERIFY(!m_f->messages().pendingAnswers());
}

// "Cancela" on the window: nothing runs, no folder or file is made, nothing more is asked.
void TstCartasDeModelos::janelaCancelada()
{
    Geracao g;
    prepara(g, [](TfrmRelatParamVertical &) { return int(QDialog::Rejected); });
    g.subsistema.Lanca(GeracaoAutomaticaDeDocumentos::kTipo);
    QVERIFY(!QFileInfo::exists(temp()));
    QVERIFY(!QFileInfo::exists(g.pdf));
    for (const QString &texto : m_f->messages().texts())
        QVERIFY2(!texto.startsWith(QStringLiteral("Deseja verificar")), qPrintable(texto));
    QVERIFY(g.processos.calls.isEmpty());
}

// "Parar" after the first letter: the run ends between letters and says so.
void TstCartasDeModelos::paradaEntreCartas()
{
    Geracao g;
    prepara(g, [](TfrmRelatParamVertical &form) {
        caixa(form, "chkDocumentoImprime")->setChecked(false);
        form.btnOKClick();
        return form.result();
    });
    QStringList vistos;
    g.subsistema.Cartas()->SetProgresso([&](int, int, const QString &nome) {
        vistos << nome;
        return false;
    });
    m_f->messages().answerDialog(MessageService::mrNo);
    g.subsistema.Lanca(GeracaoAutomaticaDeDocumentos::kTipo);
    QCOMPARE(vistos, QStringList{"João da Silva"});
    QCOMPARE(cartasSalvas().size(), 1);
    QCOMPARE(m_f->messages().lastText(), QStringLiteral("Geração interrompida: 1 de 2 documentos gerados."));
    QVERIFY(g.faltantes.isEmpty());
}

// Printing only: the letters are printed, no working copies are left and no folder is opened.
void TstCartasDeModelos::somenteImpressao()
{
    Geracao g;
    prepara(g, [](TfrmRelatParamVertical &form) {
        caixa(form, "chkDocumentoSalva")->setChecked(false);
        form.btnOKClick();
        return form.result();
    });
    m_f->messages().answerDialog(MessageService::mrNo);
    g.subsistema.Lanca(GeracaoAutomaticaDeDocumentos::kTipo);
    QCOMPARE(PaginasDoPdf(g.pdf).size(), 2);
    QVERIFY(!QFileInfo::exists(temp()));
    QVERIFY(g.processos.calls.isEmpty());
}

QTEST_MAIN(TstCartasDeModelos)
#include "tst_CartasDeModelos.moc"
