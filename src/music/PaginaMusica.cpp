/*
 * Shows and edits a song on tabs whose controls are bound to columns of the record through
 * pointers to members. The factory methods (texto, numero, memo, lista, codigos) create a control,
 * connect it so that user changes go straight to the record, and register one function that shows
 * the column and another that opens or closes the control for its group A, B or C. Mostra refills
 * the lists, runs the registered functions and then applies the rules that depend on several
 * columns. m_mostrando is raised whenever the page itself fills its controls, so that their
 * signals are not taken for user changes. The formatted texts go through CampoDaMusica objects
 * instead.
 */
#include "music/PaginaMusica.h"

#include "music/AcoesMusica.h"
#include "music/CampoDaMusica.h"
#include "music/ListaDeLinhas.h"
#include "music/dtmHinarios.h"
#include "music/formEstilos.h"
#include "music/formFiltragemEstilos.h"
#include "music/formIncluiAutores.h"
#include "music/formIncluiUso.h"
#include "music/formInclusaoDeAutoria.h"

#include "core/frames/EdicaoRTF.h"
#include "core/frames/formIncluiTabelaBasica.h"
#include "core/frames/framDBRTFQuorvelle.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "core/startup/QuorvelleVersion.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A list whose items carry the stored code.
void itens(QComboBox *combo, std::initializer_list<std::pair<const char *, const char *>> lista)
{
    // Adds to what the list already holds, so a caller that wants a blank first line puts it in
    // before calling this.
    for (const auto &[texto, codigo] : lista)
        combo->addItem(QString::fromUtf8(texto), QString::fromLatin1(codigo));
}

void seleciona(QComboBox *combo, const QVariant &valor)
{
    const int i = valor.isNull() || valor.toString().isEmpty() ? 0 : combo->findData(valor);
    combo->setCurrentIndex(i);
    if (i < 0 && combo->isEditable())
        combo->setEditText(valor.toString());
}

// The blank first line is what seleciona falls back to for an empty column, and choosing it stores
// an empty string.
void preenche(QComboBox *combo, const QStringList &valores)
{
    combo->clear();
    combo->addItem(QString(), QString());
    for (const QString &v : valores)
        combo->addItem(v, v);
}

// Here the blank line carries a null value rather than an empty string, so choosing it leaves a
// code column null.
void preenche(QComboBox *combo, const TdmMusicas::Lista &valores)
{
    combo->clear();
    combo->addItem(QString(), QVariant());
    for (const auto &[codigo, nome] : valores)
        combo->addItem(nome, codigo);
}

QFormLayout *formulario(QWidget *pai) { return new QFormLayout(pai); }

} // namespace

// The lists read from the database are still empty when the constructor ends; they are filled by
// the first Mostra.
PaginaMusica::PaginaMusica(AcoesMusica &acoes, TdmMusicas &dm, TdmHinarios &hinarios, TSessao &sessao,
                           QWidget *parent)
    : QWidget(parent), m_acoes(acoes), m_dm(dm), m_hinarios(hinarios), m_sessao(sessao)
{
    setObjectName(QStringLiteral("Musica"));
    auto *caixa = new QGroupBox(QStringLiteral(" Música "), this);
    auto *dentro = new QVBoxLayout(caixa);
    dentro->addWidget(criaCabeca());
    m_abas = new QTabWidget(caixa);
    m_abas->setObjectName(QStringLiteral("pgcMusica"));
    m_abas->addTab(criaLetra(), QStringLiteral("Letra"));
    m_abas->addTab(criaMusica(), QStringLiteral("Música"));
    auto *direitos = new QWidget(m_abas);
    auto *direitosLayout = new QVBoxLayout(direitos);
    direitosLayout->addWidget(memo(Grupo::A, &Musica::Copyright, direitos));
    m_abas->addTab(direitos, QStringLiteral("Copyright"));
    m_abas->addTab(criaHistorico(), QStringLiteral("Histórico"));
    m_abas->addTab(criaBaseBiblica(), QStringLiteral("Base bíblica"));
    m_abas->addTab(criaObservacoes(), QStringLiteral("Observações"));
    dentro->addWidget(m_abas, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(caixa);
    connect(&m_acoes, &AcoesMusica::musicaMudou, this, &PaginaMusica::Mostra);
}

// Defined here, where the filter window's type is complete, because destroying m_filtragem deletes
// that window. It goes before the QWidget base deletes its children, so the window, also a child
// of the page, is not deleted twice.
PaginaMusica::~PaginaMusica() = default;

// Gives the live record of the edition, not a copy: an assignment through it is already the change
// that will be saved. It is asked for anew at each use, so no handler holds on to an older one.
PaginaMusica::Musica &PaginaMusica::m() const { return m_acoes.Musica().musica; }

// Handlers that write to the record test this first. It is false while browsing and also while the
// page fills its controls, even in the middle of an edit.
bool PaginaMusica::editando() const { return !m_mostrando && m_acoes.Musica().ativa; }

// The function is only kept here; Mostra calls it with true or false according to the rights of
// its group.
void PaginaMusica::editavel(Grupo g, std::function<void(bool)> aplica) { m_editaveis.append({g, std::move(aplica)}); }

// --- controls bound to the record's columns ------------------------------------

QLineEdit *PaginaMusica::texto(Grupo g, QString Musica::*campo, int largura, QWidget *pai)
{
    auto *edit = new QLineEdit(pai);
    // The limit also cuts what setText shows, but a longer stored value stays whole in the record
    // until the user types in the field.
    edit->setMaxLength(largura);
    // textEdited comes only from the user's typing. Code that calls setText or clear on such a
    // field must therefore write the column itself.
    connect(edit, &QLineEdit::textEdited, this, [this, campo](const QString &t) {
        if (editando())
            m().*campo = t;
    });
    m_mostradores.append([this, edit, campo] { edit->setText(m().*campo); });
    editavel(g, [edit](bool e) { edit->setReadOnly(!e); });
    return edit;
}

QLineEdit *PaginaMusica::numero(Grupo g, QVariant Musica::*campo, QWidget *pai)
{
    auto *edit = new QLineEdit(pai);
    edit->setValidator(new QIntValidator(0, 32767, edit));
    connect(edit, &QLineEdit::textEdited, this, [this, campo](const QString &t) {
        // An emptied field is stored as null, which is not the same as zero: "" gives null, "0"
        // gives 0.
        if (editando())
            m().*campo = t.isEmpty() ? QVariant() : QVariant(t.toInt());
    });
    m_mostradores.append([this, edit, campo] { edit->setText((m().*campo).isNull() ? QString() : (m().*campo).toString()); });
    editavel(g, [edit](bool e) { edit->setReadOnly(!e); });
    return edit;
}

QPlainTextEdit *PaginaMusica::memo(Grupo g, QString Musica::*campo, QWidget *pai)
{
    auto *edit = new QPlainTextEdit(pai);
    // textChanged comes from setPlainText too, so editando() matters here. The read-only test
    // keeps a box of a closed group from writing while other groups of the same song are open.
    connect(edit, &QPlainTextEdit::textChanged, this, [this, edit, campo] {
        if (editando() && !edit->isReadOnly())
            m().*campo = edit->toPlainText();
    });
    m_mostradores.append([this, edit, campo] { edit->setPlainText(m().*campo); });
    editavel(g, [edit](bool e) { edit->setReadOnly(!e); });
    return edit;
}

QComboBox *PaginaMusica::lista(Grupo g, QString Musica::*campo, QWidget *pai)
{
    auto *combo = new QComboBox(pai);
    // Clearing and refilling a list also changes its index. Without editando(), a refill during an
    // edit would overwrite the column with the blank line's empty code.
    connect(combo, &QComboBox::currentIndexChanged, this, [this, combo, campo] {
        if (editando())
            m().*campo = combo->currentData().toString();
    });
    m_mostradores.append([this, combo, campo] { seleciona(combo, m().*campo); });
    editavel(g, [combo](bool e) { combo->setEnabled(e); });
    return combo;
}

QComboBox *PaginaMusica::codigos(Grupo g, QVariant Musica::*campo, QWidget *pai)
{
    auto *combo = new QComboBox(pai);
    // Same path as lista, but the data is stored as it is, so a null code stays null instead of
    // becoming an empty string.
    connect(combo, &QComboBox::currentIndexChanged, this, [this, combo, campo] {
        if (editando())
            m().*campo = combo->currentData();
    });
    m_mostradores.append([this, combo, campo] { seleciona(combo, m().*campo); });
    editavel(g, [combo](bool e) { combo->setEnabled(e); });
    return combo;
}

// A formatted text has no entry in m_mostradores or m_editaveis. The field object ties the frame
// to the column, and Mostra reaches both through m_campos and m_quadros.
TfraDBRTFQuorvelle *PaginaMusica::quadro(QString Musica::*campo, const QString &legenda, const char *nome, QWidget *pai)
{
    auto *frame = new TfraDBRTFQuorvelle(m_sessao.Mensagens(), QuorvelleVersion::ApplicationTitle(), pai);
    frame->setObjectName(QString::fromLatin1(nome));
    frame->SetLegenda(legenda);
    auto *c = new CampoDaMusica(m_acoes, campo, frame);
    frame->SetDataField(c);
    m_campos.append(c);
    m_quadros.append(frame);
    return frame;
}

QPushButton *PaginaMusica::botao(const char *nome, const QString &dica, QWidget *pai)
{
    auto *b = new QPushButton(QStringLiteral("..."), pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setToolTip(dica);
    b->setMaximumWidth(32);
    return b;
}

// Controls side by side: lists and boxes take the room, labels and buttons
// their own; a label names the control after it ("De:", "1º:").
QWidget *PaginaMusica::fileira(QWidget *pai, const QList<QWidget *> &controles)
{
    auto *linha = new QWidget(pai);
    auto *l = new QHBoxLayout(linha);
    l->setContentsMargins(0, 0, 0, 0);
    for (qsizetype i = 0; i < controles.size(); ++i) {
        QWidget *c = controles.at(i);
        auto *rotulo = qobject_cast<QLabel *>(c);
        // A label in the last place has no control after it to name. With {"De:", list, "Até:",
        // list} the stretches are 0, 1, 0, 1 and each label is tied to the list on its right.
        if (rotulo && i + 1 < controles.size())
            rotulo->setBuddy(controles.at(i + 1));
        l->addWidget(c, rotulo || qobject_cast<QPushButton *>(c) ? 0 : 1);
    }
    return linha;
}

// --- the head and the tabs -------------------------------------------------------

QWidget *PaginaMusica::criaCabeca()
{
    auto *cabeca = new QWidget(this);
    auto *form = formulario(cabeca);
    QLineEdit *nome = texto(Grupo::A, &Musica::Nome, 70, cabeca);
    // Mostra finds this field by its object name and uses the result without testing it, so the
    // name must change in both places.
    nome->setObjectName(QStringLiteral("dbedtNome"));
    form->addRow(QStringLiteral("Título "), nome);
    form->addRow(QStringLiteral("Complemento"), texto(Grupo::B, &Musica::Complemento, 50, cabeca));
    m_executor = codigos(Grupo::B, &Musica::CodExecutor, cabeca);
    m_executor->setObjectName(QStringLiteral("dblcExecutor"));
    form->addRow(QStringLiteral("Execução"), m_executor);
    // This list has no blank line: a song without a type shows "Hino", though nothing is written
    // to the record until the user picks a line.
    m_tipo = lista(Grupo::A, &Musica::Tipo, cabeca);
    m_tipo->setObjectName(QStringLiteral("rgTipo"));
    itens(m_tipo, {{"Hino", "H"}, {"Cântico", "C"}, {"Outros", "O"}});
    // activated comes only from the user, and after currentIndexChanged. When kindChanged runs,
    // the handler made in lista has therefore already stored the new kind.
    connect(m_tipo, &QComboBox::activated, this, [this] { kindChanged(); });
    form->addRow(QStringLiteral(" Tipo "), m_tipo);
    m_hinario = codigos(Grupo::A, &Musica::CodHinario, cabeca);
    m_hinario->setObjectName(QStringLiteral("dblcHinario"));
    connect(m_hinario, &QComboBox::activated, this, [this] { hinarioEscolhido(); });
    form->addRow(QStringLiteral("Hinário/Coletânea/Cancioneiro"), m_hinario);
    m_numero = texto(Grupo::A, &Musica::NumHino, 6, cabeca);
    m_numero->setObjectName(QStringLiteral("edtNumHino"));
    form->addRow(QStringLiteral("Número"), m_numero);
    return cabeca;
}

// Gives the box and its button back through the last two parameters. The box stays read-only in
// every state, as the lines change only in the authorship window; that is why it registers no
// function in m_editaveis and Mostra enables the button instead.
QWidget *PaginaMusica::autoria(QWidget *pai, QString Musica::*campo, const QString &tipo, QPlainTextEdit *&caixa,
                               QPushButton *&b)
{
    auto *grupo = new QGroupBox(QStringLiteral(" Ficha técnica "), pai);
    auto *l = new QHBoxLayout(grupo);
    caixa = new QPlainTextEdit(grupo);
    caixa->setReadOnly(true);
    caixa->setToolTip(QStringLiteral("Para alterar clique no botão com \"...\" ao lado"));
    caixa->setMaximumHeight(60);
    grupo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    QPlainTextEdit *mostrada = caixa;
    // The column keeps all its lines in one string; Separa splits it so that the box shows one
    // entry per line.
    m_mostradores.append([this, mostrada, campo] { mostrada->setPlainText(TListaDeLinhas::Separa(m().*campo).join('\n')); });
    b = botao(tipo == QLatin1String("LA") ? "btnAutoriaLetra" : "btnAutoriaMusica",
              QStringLiteral("Chama a tela de cadastro de autoria"), grupo);
    connect(b, &QPushButton::clicked, this, [this, tipo] { abreLinhas(tipo); });
    l->addWidget(caixa, 1);
    l->addWidget(b, 0, Qt::AlignTop);
    return grupo;
}

QWidget *PaginaMusica::criaLetra()
{
    auto *aba = new QWidget(this);
    auto *form = formulario(aba);
    // Not made with lista, because a metre outside the list may be typed. The handler follows the
    // text rather than the index, so both a chosen and a typed metre reach the column.
    m_metrica = new QComboBox(aba);
    m_metrica->setEditable(true);
    connect(m_metrica, &QComboBox::currentTextChanged, this, [this](const QString &t) {
        if (editando())
            m().Metrica = t;
    });
    m_mostradores.append([this] { seleciona(m_metrica, m().Metrica); });
    editavel(Grupo::A, [this](bool e) { m_metrica->setEnabled(e); });
    form->addRow(QStringLiteral("Métrica"), m_metrica);
    form->addRow(QStringLiteral("Nº estrofes"), numero(Grupo::A, &Musica::NumEstrofes, aba));
    form->addRow(QStringLiteral("1ª linha"), texto(Grupo::A, &Musica::PrimeiraLinha, 80, aba));
    form->addRow(QStringLiteral("Estribilho"), texto(Grupo::A, &Musica::Estribilho, 80, aba));
    m_fonteLetra = texto(Grupo::A, &Musica::FonteLetra, 100, aba);
    m_fonteLetra->setObjectName(QStringLiteral("dbedtFonteLetra"));
    // The popup of lead texts: each replaces the source and puts the caret at its end.
    m_fonteLetra->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_fonteLetra, &QWidget::customContextMenuRequested, this, [this](const QPoint &ponto) {
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("pumFonte"));
        // In each pair, the first is the menu line and the second the text put in the field,
        // ending in a space so that the user can go on typing.
        static const std::pair<const char *, const char *> kFontes[] = {
            {"Metrificação de Salmo", "Metrificação do Salmo "},
            {"Negro Spiritual", "Negro Spiritual "},
            {"Paráfrase de Salmo", "Paráfrase do Salmo "},
            {"Paráfrase de Versículo Bíblico", "Paráfrase do versículo "}};
        for (const auto &[item, texto] : kFontes)
            menu.addAction(QString::fromUtf8(item), this, [this, texto = QString::fromUtf8(texto)] {
                // The menu opens while browsing too; this test is what keeps its lines from
                // changing a song that is not open for editing.
                if (m_fonteLetra->isReadOnly())
                    return;
                // setText sends no textEdited, so the column is written by hand below. "Negro
                // Spiritual " has 16 characters, and the caret goes to position 16, after the
                // space.
                m_fonteLetra->setText(texto);
                m_fonteLetra->setCursorPosition(int(texto.size()));
                m().FonteLetra = texto;
            });
        menu.exec(m_fonteLetra->mapToGlobal(ponto));
    });
    form->addRow(QStringLiteral("Fonte"), m_fonteLetra);
    form->addRow(autoria(aba, &Musica::AutoriaLetra, QStringLiteral("LA"), m_autoriaLetra, m_btnAutoriaLetra));
    return aba;
}

QWidget *PaginaMusica::criaMusica()
{
    auto *aba = new QWidget(this);
    auto *form = formulario(aba);
    form->addRow(QStringLiteral("Nome da melodia"), texto(Grupo::A, &Musica::NomeMelodia, 70, aba));
    // Builds a list of keys or of range limits. Its lines are filled once here and not by
    // preencheListas, and the event filter with m_alturas gives it the Delete key handled in
    // eventFilter.
    const auto altura = [this, aba](QString Musica::*campo, const QStringList &nomes, const char *objeto) {
        QComboBox *combo = lista(Grupo::A, campo, aba);
        combo->setObjectName(QString::fromLatin1(objeto));
        preenche(combo, nomes);
        combo->installEventFilter(this);
        m_alturas.append(combo);
        return combo;
    };
    form->addRow(QStringLiteral("Tom/altura original"), altura(&Musica::AlturaOriginal, TdmMusicas::Alturas(), "dblcAlturaOriginal"));
    form->addRow(QStringLiteral("2º Tom/altura"), altura(&Musica::AlturaSecundaria, TdmMusicas::Alturas(), "dblcAlturaSecundaria"));
    m_tonalModal = lista(Grupo::A, &Musica::TonalModal, aba);
    m_tonalModal->setObjectName(QStringLiteral("rgTonalModal"));
    // No blank line here either: an empty column shows "Tonal", in agreement with tonalModalMudou,
    // which takes every value but "M" as tonal.
    itens(m_tonalModal, {{"Tonal", "T"}, {"Modal", "M"}});
    connect(m_tonalModal, &QComboBox::activated, this, [this] { tonalModalMudou(true); });
    form->addRow(QStringLiteral(" Tonal/modal "), m_tonalModal);
    m_maiorMenor = lista(Grupo::A, &Musica::MaiorMenor, aba);
    // The blank line is needed because a modal song has neither major nor minor; the mode list
    // below has one for tonal songs. The codes "M" and "m" differ only in case, which findData
    // respects.
    m_maiorMenor->addItem(QString(), QString());
    itens(m_maiorMenor, {{"Maior", "M"}, {"Menor", "m"}});
    form->addRow(QStringLiteral(" Maior/menor "), m_maiorMenor);
    m_modo = lista(Grupo::A, &Musica::Modo, aba);
    m_modo->addItem(QString(), QString());
    // "L" stands for both Lídio and Lócrio in stored songs; it is shown as the first.
    itens(m_modo, {{"Iônico", "I"}, {"Dórico", "D"}, {"Frígio", "F"}, {"Lídio", "L"}, {"Mixolídio", "M"}, {"Eólio", "E"}});
    form->addRow(QStringLiteral(" Modo "), m_modo);
    form->addRow(QStringLiteral(" Ext. melódica "),
                 fileira(aba, {new QLabel(QStringLiteral("De:"), aba),
                               altura(&Musica::ExtInicial, TdmMusicas::Extensoes(), "dblcExtInicial"),
                               new QLabel(QStringLiteral("Até:"), aba),
                               altura(&Musica::ExtFinal, TdmMusicas::Extensoes(), "dblcExtFinal")}));
    m_andamento = numero(Grupo::A, &Musica::Andamento, aba);
    m_andamento->setObjectName(QStringLiteral("dbedtAndamento"));
    m_andamento->setMaximumWidth(60);
    m_andamento->setAccessibleName(QStringLiteral("Andamento (valor)"));
    // Waits for Enter or the loss of focus, so that the class is looked up for the finished value:
    // typing 120 would otherwise look up 1, 12 and 120 in turn.
    connect(m_andamento, &QLineEdit::editingFinished, this, [this] { andamentoDigitado(); });
    m_classe = codigos(Grupo::A, &Musica::CodAndamento, aba);
    m_classe->setObjectName(QStringLiteral("dblcAndamento"));
    m_classe->setAccessibleName(QStringLiteral("Andamento (classe)"));
    connect(m_classe, &QComboBox::activated, this, [this] { classeEscolhida(); });
    form->addRow(QStringLiteral("------ Andamento (valor/class.) -----"), fileira(aba, {m_andamento, m_classe}));
    m_compasso = lista(Grupo::A, &Musica::Compasso, aba);
    m_compasso->setObjectName(QStringLiteral("dblcCompasso"));
    // Both time signature lists are filled from the same table, so one visit to its register
    // refreshes the two.
    m_compasso2 = lista(Grupo::A, &Musica::Compasso2, aba);
    m_compasso2->setObjectName(QStringLiteral("dblcCompasso2"));
    QPushButton *cadastro = botao("btnCompassos", QStringLiteral("Chama a tela de cadastro de compassos"), aba);
    connect(cadastro, &QPushButton::clicked, this, [this] {
        abreTabelaBasica(QStringLiteral("Compassos"), QStringLiteral("Compasso"), QStringLiteral("Compassos"));
    });
    QWidget *compassos = fileira(aba, {new QLabel(QStringLiteral("1º:"), aba), m_compasso,
                                       new QLabel(QStringLiteral("2º:"), aba), m_compasso2, cadastro});
    form->addRow(QStringLiteral(" Compasso "), compassos);
    form->addRow(QStringLiteral("Fonte"), texto(Grupo::A, &Musica::FonteMusica, 100, aba));
    form->addRow(autoria(aba, &Musica::AutoriaMusica, QStringLiteral("MA"), m_autoriaMusica, m_btnAutoriaMusica));
    return aba;
}

// The three formatted texts share the height in the proportion 3:1:1, the history itself taking
// the larger part.
QWidget *PaginaMusica::criaHistorico()
{
    auto *aba = new QWidget(this);
    auto *l = new QVBoxLayout(aba);
    l->addWidget(quadro(&Musica::Historico, QStringLiteral("Texto"), "fraDBRTFQuorvelleHistorico", aba), 3);
    l->addWidget(quadro(&Musica::FontesHistorico, QStringLiteral("Fontes"), "fraDBRTFQuorvelleFontesHistorico", aba), 1);
    l->addWidget(quadro(&Musica::NotasRodapeHistorico, QStringLiteral("Notas de rodapé"),
                        "fraDBRTFQuorvelleNotasRodapeHistorico", aba),
                 1);
    return aba;
}

QWidget *PaginaMusica::criaBaseBiblica()
{
    auto *aba = new QWidget(this);
    auto *form = formulario(aba);
    form->addRow(QStringLiteral("Texto"), memo(Grupo::A, &Musica::TextoVersiculo, aba));
    m_livro = lista(Grupo::A, &Musica::SiglaLivBib, aba);
    form->addRow(QStringLiteral("Livro"), m_livro);
    form->addRow(QStringLiteral("Capítulo"), numero(Grupo::A, &Musica::Capitulo, aba));
    form->addRow(QStringLiteral("Versículos"), texto(Grupo::A, &Musica::NosVersBib, 10, aba));
    return aba;
}

// The controls bound here belong to group C, so they can be open when the title and the music
// columns are closed. The usage box and the notes frame have no group.
QWidget *PaginaMusica::criaObservacoes()
{
    auto *aba = new QWidget(this);
    auto *form = formulario(aba);
    m_grau = codigos(Grupo::C, &Musica::CodGrauDificuldade, aba);
    form->addRow(QStringLiteral("Grau de dificuldade"), m_grau);
    m_forma = lista(Grupo::C, &Musica::Forma, aba);
    QPushButton *formas = botao("btnFormas", QStringLiteral("Chama a tela de cadastro de formas"), aba);
    connect(formas, &QPushButton::clicked, this, [this] {
        abreTabelaBasica(QStringLiteral("Formas"), QStringLiteral("Forma"), QStringLiteral("Formas"));
    });
    form->addRow(QStringLiteral("Forma"), fileira(aba, {m_forma, formas}));
    form->addRow(QStringLiteral("Estilo"), criaEstilo(aba));
    // Read-only like the authorship boxes: the usage lines change only in the window opened by the
    // button beside it.
    m_uso = new QPlainTextEdit(aba);
    m_uso->setReadOnly(true);
    m_uso->setMaximumHeight(60);
    m_mostradores.append([this] { m_uso->setPlainText(TListaDeLinhas::Separa(m().Uso).join('\n')); });
    m_btnUso = botao("btnUso", QStringLiteral("Chama a tela de cadastro de uso"), aba);
    connect(m_btnUso, &QPushButton::clicked, this, [this] { abreLinhas(QStringLiteral("Uso")); });
    form->addRow(QStringLiteral("Uso"), fileira(aba, {m_uso, m_btnUso}));
    form->addRow(quadro(&Musica::Obs, QStringLiteral("Observações específicas"), "fraDBRTFQuorvelleObs", aba));
    form->addRow(QStringLiteral("Observações do usuário"), memo(Grupo::C, &Musica::ObsUsuario, aba));
    return aba;
}

// The style list with "..." (the styles register) and "Filtra..." (the categories it shows).
QWidget *PaginaMusica::criaEstilo(QWidget *pai)
{
    m_estilo = lista(Grupo::C, &Musica::Estilo, pai);
    auto *linha = new QWidget(pai);
    auto *botoes = new QHBoxLayout(linha);
    botoes->setContentsMargins(0, 0, 0, 0);
    QPushButton *cadastro = botao("btnEstilos", QStringLiteral("Chama a tela de cadastro de estilos"), linha);
    m_btnFiltra = new QPushButton(QStringLiteral("Filtra..."), linha);
    m_btnFiltra->setObjectName(QStringLiteral("btnFiltraEstilos"));
    m_btnFiltra->setToolTip(QStringLiteral("Chama a tela de filtragem de estilos"));
    auto *autores = new QPushButton(QStringLiteral("Autores..."), linha);
    autores->setObjectName(QStringLiteral("btnAutores"));
    botoes->addWidget(m_estilo, 1);
    botoes->addWidget(cadastro);
    botoes->addWidget(m_btnFiltra);
    botoes->addWidget(autores);
    // Only the style list depends on this register, so the other lists are left as they are.
    connect(cadastro, &QPushButton::clicked, this, [this] {
        TfrmEstilos estilos(m_dm, this);
        estilos.exec();
        leEstilos();
    });
    connect(m_btnFiltra, &QPushButton::clicked, this, [this] { filtraEstilos(); });
    // The lists are read again after the window closes, and Mostra restores the selections that
    // refilling them lost.
    connect(autores, &QPushButton::clicked, this, [this] {
        TfrmIncluiAutores janela(m_hinarios, m_sessao.Mensagens(), this);
        janela.exec();
        preencheListas();
        Mostra();
    });
    return linha;
}

// --- the page's rules ------------------------------------------------------------

void PaginaMusica::kindChanged()
{
    // By this point the new kind is in the record; only its consequences are handled here. A song
    // with hymnal 3 and number "045" loses both in the songs tree, but only the number in another
    // tree.
    if (!editando())
        return;
    // In the songs tree a new kind starts without hymnal; in every tree without number.
    if (m_acoes.NaArvoreDeMusicas())
        m().CodHinario = QVariant();
    m().NumHino.clear();
    // The record is already right, so the controls only follow it; the flag keeps the index change
    // from being taken for a choice.
    m_mostrando = true;
    seleciona(m_hinario, m().CodHinario);
    m_numero->clear();
    m_mostrando = false;
}

void PaginaMusica::hinarioEscolhido()
{
    // An ordinary hymnal is already stored by the list's own handler, so nothing is left to do for
    // it. An imported one is undone: after the message the record and the controls lose both
    // hymnal and number.
    if (!editando() || !m_dm.HinarioImportado(m_hinario->currentData()))
        return;
    m_sessao.Mensagens().ShowMessage(QStringLiteral("Você não pode incluir uma música em um hinário importado!"));
    m().CodHinario = QVariant();
    m().NumHino.clear();
    m_mostrando = true;
    // Index 0 is the blank line that preenche puts first.
    m_hinario->setCurrentIndex(0);
    m_numero->clear();
    m_mostrando = false;
}

// Called with true when the user chooses tonal or modal, which also sets the defaults, and with
// false by Mostra, which must leave the stored values alone and only enable the right list.
void PaginaMusica::tonalModalMudou(bool escrevendo)
{
    const bool tonal = m().TonalModal != QLatin1String("M");
    if (escrevendo && editando()) {
        // The two columns exclude each other: choosing modal gives mode "I" and an empty
        // major/minor, choosing tonal gives major "M" and an empty mode.
        m().Modo = tonal ? QString() : QStringLiteral("I");
        m().MaiorMenor = tonal ? QStringLiteral("M") : QString();
        m_mostrando = true;
        seleciona(m_modo, m().Modo);
        seleciona(m_maiorMenor, m().MaiorMenor);
        m_mostrando = false;
    }
    // Overrides what the functions of group A did to these two lists, so in Mostra this has to run
    // after the loop over m_editaveis.
    const bool a = m_acoes.EditabilidadeMusica().grupoA;
    m_maiorMenor->setEnabled(a && tonal);
    m_modo->setEnabled(a && !tonal);
}

void PaginaMusica::andamentoDigitado()
{
    if (!editando() || m_andamento->isReadOnly() || m_andamento->text().isEmpty())
        return;
    // When no class fits the value, the class already chosen stays as it is, in the record and in
    // the list.
    if (const std::optional<int> classe = TdmMusicas::ClasseDoAndamento(m_andamento->text().toInt())) {
        m().CodAndamento = *classe;
        // Showing the class found must not look like a choice by the user; the column was set just
        // above.
        m_mostrando = true;
        seleciona(m_classe, *classe);
        m_mostrando = false;
    }
}

// Checks the chosen class against the typed value. The class is read from the record, where the
// list's handler has already stored it. With no value typed, or with the blank line chosen, there
// is nothing to compare and the choice stands.
void PaginaMusica::classeEscolhida()
{
    if (!editando() || m_andamento->isReadOnly() || m_andamento->text().isEmpty() || m().CodAndamento.isNull())
        return;
    if (!m_dm.ForaDaFaixa(m_andamento->text().toInt(), m().CodAndamento.toInt()))
        return;
    m_sessao.Mensagens().ShowMessage(QStringLiteral("O valor do andamento está fora da faixa escolhida. Digite-o novamente "
                                                    "ou deixe-o em branco."));
    // The class chosen stays in the list, the record keeps none until a value fits.
    m().CodAndamento = QVariant();
    // Written by hand because clear() sends no textEdited. The next value typed then sets the
    // class again through andamentoDigitado.
    m().Andamento = QVariant();
    m_andamento->clear();
    m_andamento->setFocus();
}

bool PaginaMusica::eventFilter(QObject *watched, QEvent *event)
{
    // The Delete key empties a key or range list of its own column.
    auto *combo = qobject_cast<QComboBox *>(watched);
    // Only the lists in m_alturas react, and only during an edit; any other key or object goes on
    // to the base class.
    if (combo && m_alturas.contains(combo) && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete && editando() && combo->isEnabled()) {
        // m_mostrando is left down on purpose: the index change runs the list's own handler, which
        // empties the column. Returning true keeps the key from reaching the list.
        combo->setCurrentIndex(0);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Opens the register of a one-column table, whose field name also serves as the column title.
// Changes still unsaved in the song survive the Mostra at the end, since the controls have already
// written them to the record.
void PaginaMusica::abreTabelaBasica(const QString &tabela, const QString &campo, const QString &titulo)
{
    TfrmIncluiTabelaBasica editor(m_sessao.Conexao(), m_sessao.Mensagens(),
                                  [this](const QString &t) { return m_sessao.RetornaValorChave(t); }, this);
    editor.SetNomeTabela(tabela);
    editor.SetNomeCampo(campo);
    editor.SetTituloColuna(campo);
    editor.SetPossuiCampoCodigo(false);
    editor.setWindowTitle(QApplication::applicationName() + QStringLiteral(" - Cadastro de ") + titulo);
    editor.exec();
    preencheListas();
    Mostra();
}

// The authorship ("LA", "MA") and usage lines go to the record, saved with the song.
void PaginaMusica::abreLinhas(const QString &tipo)
{
    // Any kind other than "LA" and "MA" is taken as usage. The pointer to member chosen here
    // serves for reading the lines, for writing them back and for picking the window.
    QString Musica::*campo = tipo == QLatin1String("LA")   ? &Musica::AutoriaLetra
                             : tipo == QLatin1String("MA") ? &Musica::AutoriaMusica
                                                           : &Musica::Uso;
    // Repeats at the moment of the click the conditions Mostra used to enable the buttons, leaving
    // out the group.
    if (!editando() || m().Importada == QLatin1String("S"))
        return;
    const QStringList linhas = TListaDeLinhas::Separa(m().*campo);
    // Given to the window, which works on its own list of lines; the record changes only when this
    // is called, and only if the edit is still open.
    const auto grava = [this, campo](const QStringList &l) {
        if (m_acoes.Musica().ativa)
            m().*campo = TListaDeLinhas::Junta(l);
    };
    if (campo == &Musica::Uso) {
        TfrmIncluiUso uso(m_sessao, linhas, grava, this);
        uso.exec();
    } else {
        TfrmInclusaoDeAutoria autoria(m_hinarios, m_sessao.Mensagens(), linhas, grava, this);
        autoria.exec();
    }
    // The boxes have no link with the column, so the whole page is shown again to bring the new
    // lines into them.
    Mostra();
}

void PaginaMusica::filtraEstilos()
{
    // The style is emptied before the window opens, so that leEstilos, which selects the record's
    // style again, ends on the blank line.
    if (m_acoes.Musica().ativa) {
        m().Estilo.clear();
        m_estilo->setCurrentIndex(0);
    }
    // Created at the first use and then kept. It works on m_filtro, which belongs to the page, so
    // the chosen categories last from one opening to the next.
    if (!m_filtragem)
        m_filtragem = std::make_unique<TfrmFiltragemDeEstilos>(m_filtro, this);
    m_filtragem->exec();
    leEstilos();
}

// The styles the filter lets through, the song's own kept shown.
void PaginaMusica::leEstilos()
{
    // The previous state is put back at the end, not simply false: called from within Mostra,
    // lowering the flag here would let the controls filled afterwards write to the record.
    const bool mostrando = m_mostrando;
    m_mostrando = true;
    // Read before the list is cleared. If the filter leaves this style out, nothing is selected in
    // the list, but the record still keeps it.
    const QString atual = m().Estilo;
    m_estilo->clear();
    m_estilo->addItem(QString(), QString());
    for (const QString &e : m_filtro.Aplica(m_dm.EstilosComCategoria()))
        m_estilo->addItem(e, e);
    seleciona(m_estilo, atual);
    m_mostrando = mostrando;
}

// Reads the lists again from the database, so that entries added in a register appear. Clearing
// them loses their selections and only the style is selected again here, so Mostra has to follow.
void PaginaMusica::preencheListas()
{
    const bool mostrando = m_mostrando;
    m_mostrando = true;
    // The hymnals are reduced to pairs of code and name, the form preenche takes.
    TdmMusicas::Lista hinarios;
    for (const auto &[codigo, nome] : m_dm.Hinarios())
        hinarios.append({codigo, nome});
    preenche(m_hinario, hinarios);
    preenche(m_executor, m_dm.Executores());
    preenche(m_metrica, m_dm.CarregaMetricas());
    preenche(m_forma, m_dm.Formas());
    preenche(m_compasso, m_dm.Compassos());
    preenche(m_compasso2, m_dm.Compassos());
    preenche(m_classe, m_dm.Andamentos());
    preenche(m_grau, m_dm.GrausDeDificuldade());
    preenche(m_livro, m_dm.LivrosBiblicos());
    leEstilos();
    m_mostrando = mostrando;
}

void PaginaMusica::Mostra()
{
    // The order matters: the lists are filled before the registered functions select in them,
    // because seleciona can only find a line that is already there.
    m_mostrando = true;
    preencheListas();
    for (const auto &mostra : m_mostradores)
        mostra();
    const TdmMusicas::Editabilidade e = m_acoes.EditabilidadeMusica();
    // Each control gets the right of its own group, so part of a song can be open while the rest
    // stays read-only.
    for (const auto &[grupo, aplica] : m_editaveis)
        aplica(grupo == Grupo::A ? e.grupoA : grupo == Grupo::B ? e.grupoB : e.grupoC);
    const bool importada = m().Importada == QLatin1String("S");
    // Makes the formatted texts follow the record, as they are not reached by the loop over
    // m_mostradores.
    for (CampoDaMusica *c : m_campos)
        c->Avisa();
    for (TfraDBRTFQuorvelle *q : m_quadros) {
        q->SetImportado(importada);
        q->SetEdicaoDeImportados(m_acoes.LoginsDeImportados(), m_acoes.LoginDoUsuario());
    }
    // Authorship and usage lines change only while editing, never on an imported song.
    const bool linhas = m_acoes.Musica().ativa && !importada;
    // Authorship also needs group A; usage depends only on the edit being open and the song not
    // being imported.
    m_btnAutoriaLetra->setEnabled(linhas && e.grupoA);
    m_btnAutoriaMusica->setEnabled(linhas && e.grupoA);
    m_btnUso->setEnabled(linhas);
    m_btnFiltra->setEnabled(m_acoes.Musica().ativa);
    tonalModalMudou(false);
    // Lowered only after the last control is set; from here on, changes count as the user's.
    m_mostrando = false;
    // The caret goes to the title only when it can be typed in, that is, during an edit with group
    // A open.
    if (m_acoes.Musica().ativa && e.grupoA)
        findChild<QLineEdit *>(QStringLiteral("dbedtNome"))->setFocus();
}
