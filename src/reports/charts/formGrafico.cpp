/*
 * Runs the chart window: the user sets filters on the parameter page, and the window reads the
 * data, draws it and lets the drawing be changed, zoomed, copied and printed. Drawing has two
 * stages. The first reads the filters and the database and stores points, style and options; the
 * second builds a new chart from what is stored, so toolbar changes need no new query. A single
 * chart view serves the whole window and moves between the parameter page and the zoom tabs.
 * FormShow must run after the kind is set, as it prepares the page for that kind.
 */
#include "reports/charts/formGrafico.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TSessao.h"
#include "core/services/ClipboardService.h"
#include "core/services/MessageService.h"
#include "reports/charts/CaixasDeCongregacao.h"
#include "reports/charts/DadosDoGrafico.h"
#include "reports/charts/SeriesDoGrafico.h"
#include "reports/charts/formCrescMembresia.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using Caixa = CaixasDeCongregacao::Caixa;

// The values are also the tab indexes in m_paginas, so criaParametros has to add the tabs in this
// order.
enum Aba { tsBarra, tsTorta, tsLinha, tsParametros };

QToolButton *botao(QToolBar *barra, const QString &nome, const QString &dica, QStyle::StandardPixmap icone,
                   const QString &texto = QString())
{
    auto *b = new QToolButton(barra);
    b->setObjectName(nome);
    b->setToolTip(dica);
    b->setIcon(barra->style()->standardIcon(icone));
    // Without a text the button shows its icon alone.
    if (!texto.isEmpty()) {
        b->setText(texto);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    barra->addWidget(b);
    return b;
}

QSpinBox *caixaNumerica(QWidget *pai, const QString &nome, int minimo, int maximo, int valor)
{
    auto *s = new QSpinBox(pai);
    s->setObjectName(nome);
    // The range goes before the value, because a spin box forces its value into the current range:
    // the year 2000 would be cut to 99 by the default one.
    s->setRange(minimo, maximo);
    s->setValue(valor);
    return s;
}

int codigoEscolhido(const QComboBox *lista)
{
    // With nothing selected the data is invalid and becomes 0, the same code as the blank first
    // entry, so both mean "not chosen".
    return lista->currentData().toInt();
}

FiltrosDoGrafico::Escolha escolha(const QComboBox *lista)
{
    return {codigoEscolhido(lista), lista->currentText()};
}

} // namespace

TfrmGrafico::TfrmGrafico(Contexto contexto, QWidget *parent) : QDialog(parent), m_contexto(std::move(contexto))
{
    setObjectName(QStringLiteral("frmGrafico"));
    auto *layout = new QVBoxLayout(this);
    // Both builders come first, since the lines below fill lists that they create.
    criaBarras();
    criaParametros();
    layout->setMenuBar(nullptr);
    // Children are found in the order of their creation, which puts the first toolbar above the
    // second.
    for (QToolBar *barra : findChildren<QToolBar *>(QString(), Qt::FindDirectChildrenOnly))
        layout->addWidget(barra);
    layout->addWidget(m_paginas, 1);
    resize(1000, 700);
    // The kinds list, with the configured words.
    m_tipos->addItems(TiposDeGrafico::TitulosOrdenados(m_contexto.settings));
    // Adding items selects the first one. Going back to -1 tells FormShow that no kind is selected
    // yet and that it should look for the one in m_titulo.
    m_tipos->setCurrentIndex(-1);
    preencheLista(m_pessoaJuridica,
                  QStringLiteral("SELECT Codigo, Nome FROM Participantes WHERE TipoPessoa = 'J' ORDER BY Nome"));
    preencheLista(m_qualificacao, QStringLiteral("SELECT Codigo, Nome FROM TiposFuncao ORDER BY Nome"));
    preencheLista(m_informacao, QStringLiteral("SELECT Codigo, Nome FROM TiposNumericos ORDER BY Nome"));
    preencheLista(m_igreja, QStringLiteral("SELECT Codigo, Nome FROM Participantes WHERE TipoPessoa = 'J' AND "
                                           "(CodVinculo = 'G' OR CodVinculo = 'I') ORDER BY Nome"));
}

TfrmGrafico::~TfrmGrafico() = default;

// ------------------------------------------------------------------ building

void TfrmGrafico::criaBarras()
{
    auto *barra1 = new QToolBar(this);
    botao(barra1, QStringLiteral("tlbtnSair"), QStringLiteral("Fecha a tela de visualização dos gráficos"),
          QStyle::SP_DialogCloseButton, QStringLiteral("&Sair"));
    connect(barra1->findChild<QToolButton *>(QStringLiteral("tlbtnSair")), &QToolButton::clicked, this,
            &QDialog::accept);
    connect(botao(barra1, QStringLiteral("tlbtnCopia"), QStringLiteral("Copia para a área de transferência"),
                  QStyle::SP_FileDialogContentsView, QStringLiteral("&Copia")),
            &QToolButton::clicked, this, &TfrmGrafico::Copia);
    connect(botao(barra1, QStringLiteral("tlbtnImprime"), QStringLiteral("Imprime"), QStyle::SP_DialogSaveButton,
                  QStringLiteral("Im&prime")),
            &QToolButton::clicked, this, [this] { Imprime(); });
    // For the four size buttons only the sign of the number counts; the step itself is decided in
    // SeriesDoGrafico.
    connect(botao(barra1, QStringLiteral("tlbtnAumentaHoriz"), QStringLiteral("Aumenta a largura do gráfico"),
                  QStyle::SP_ArrowRight),
            &QToolButton::clicked, this, [this] { MudaTamanho(10, 0); });
    connect(botao(barra1, QStringLiteral("tlbtnDiminuiHoriz"), QStringLiteral("Diminui a largura do gráfico"),
                  QStyle::SP_ArrowLeft),
            &QToolButton::clicked, this, [this] { MudaTamanho(-10, 0); });
    connect(botao(barra1, QStringLiteral("tlbtnAumentaVert"), QStringLiteral("Aumenta a altura do gráfico"),
                  QStyle::SP_ArrowDown),
            &QToolButton::clicked, this, [this] { MudaTamanho(0, 10); });
    connect(botao(barra1, QStringLiteral("tlbtnDiminuiVert"), QStringLiteral("Diminui a altura do gráfico"),
                  QStyle::SP_ArrowUp),
            &QToolButton::clicked, this, [this] { MudaTamanho(0, -10); });
    m_chk3D = new QCheckBox(QStringLiteral("3D(%)"), barra1);
    m_chk3D->setObjectName(QStringLiteral("chk3D"));
    barra1->addWidget(m_chk3D);
    m_edt3D = caixaNumerica(barra1, QStringLiteral("edtChart3DPercent"), 0, 100, 0);
    barra1->addWidget(m_edt3D);
    connect(m_chk3D, &QCheckBox::toggled, this, [this](bool marcada) {
        // A depth of 0 percent would show nothing, so switching the box raises it to 1. That
        // change also fires valueChanged and redraws by itself; the call below covers the case
        // where the value was already above 0.
        if (m_edt3D->value() == 0)
            m_edt3D->setValue(1);
        MudaProfundidade(marcada, m_edt3D->value());
    });
    connect(m_edt3D, &QSpinBox::valueChanged, this, [this](int v) { MudaProfundidade(m_chk3D->isChecked(), v); });
    auto *rotuloTipo = new QLabel(QStringLiteral(" &Tipo: "), barra1);
    barra1->addWidget(rotuloTipo);
    m_tipos = new QComboBox(barra1);
    rotuloTipo->setBuddy(m_tipos);
    m_tipos->setObjectName(QStringLiteral("cbTiposGraficos"));
    m_tipos->setMaxVisibleItems(16);
    m_tipos->setMinimumContentsLength(50);
    barra1->addWidget(m_tipos);
    // The activated signal comes from the user's choice and not from setCurrentIndex, so the
    // selection made in FormShow does not lead back into mudaTipo.
    connect(m_tipos, &QComboBox::activated, this, [this] { mudaTipo(m_tipos->currentText()); });

    auto *barra2 = new QToolBar(this);
    m_pnlPagina = new QLabel(QStringLiteral(" Página:"), barra2);
    m_pnlPagina->setObjectName(QStringLiteral("pnlPagina"));
    barra2->addWidget(m_pnlPagina);
    m_primeira = botao(barra2, QStringLiteral("tlbtnPrimeiraPagina"), QStringLiteral("Primeira página"),
                       QStyle::SP_MediaSkipBackward);
    m_anterior = botao(barra2, QStringLiteral("tlbtnPaginaAnterior"), QStringLiteral("Página anterior"),
                       QStyle::SP_MediaSeekBackward);
    m_proxima = botao(barra2, QStringLiteral("tlbtnProximaPagina"), QStringLiteral("Próxima página"),
                      QStyle::SP_MediaSeekForward);
    m_ultima = botao(barra2, QStringLiteral("tlbtnUltimaPagina"), QStringLiteral("Última página"),
                     QStyle::SP_MediaSkipForward);
    // The target page is worked out at the click, not here, so the buttons follow the current page
    // and count. MudaPagina ignores a page outside the range.
    connect(m_primeira, &QToolButton::clicked, this, [this] { MudaPagina(1); });
    connect(m_anterior, &QToolButton::clicked, this, [this] { MudaPagina(m_pagina - 1); });
    connect(m_proxima, &QToolButton::clicked, this, [this] { MudaPagina(m_pagina + 1); });
    connect(m_ultima, &QToolButton::clicked, this, [this] { MudaPagina(Paginas()); });
    m_chkOutros = new QCheckBox(QStringLiteral("&Outros(%)"), barra2);
    m_chkOutros->setObjectName(QStringLiteral("chkOutros"));
    barra2->addWidget(m_chkOutros);
    m_edtOutros = caixaNumerica(barra2, QStringLiteral("edtOutrosPercent"), 1, 9, 1);
    barra2->addWidget(m_edtOutros);
    connect(m_chkOutros, &QCheckBox::toggled, this, [this](bool m) { MudaOutros(m, m_edtOutros->value()); });
    connect(m_edtOutros, &QSpinBox::valueChanged, this, [this](int v) { MudaOutros(m_chkOutros->isChecked(), v); });
    m_legenda = botao(barra2, QStringLiteral("tlbtnLegenda"),
                      QStringLiteral("Escolhe o local da legenda e se ela vai aparecer ou não"),
                      QStyle::SP_FileDialogListView, QStringLiteral("&Legenda"));
    auto *menu = new QMenu(m_legenda);
    const QList<std::pair<QString, Qt::Alignment>> lados{{QStringLiteral("À &esquerda"), Qt::AlignLeft},
                                                         {QStringLiteral("À &direita"), Qt::AlignRight},
                                                         {QStringLiteral("Em &cima"), Qt::AlignTop},
                                                         {QStringLiteral("Em &baixo"), Qt::AlignBottom}};
    // Hiding the legend also sets its side back to the bottom.
    menu->addAction(QStringLiteral("&Invisível"), this, [this] { MudaLegenda(false, Qt::AlignBottom); });
    for (const auto &[texto, lado] : lados) {
        // A plain copy for the lambda to capture, as older C++ standards do not allow capturing a
        // structured binding.
        const Qt::Alignment l = lado;
        menu->addAction(texto, this, [this, l] { MudaLegenda(true, l); });
    }
    m_legenda->setMenu(menu);
    m_legenda->setPopupMode(QToolButton::InstantPopup);
    connect(botao(barra2, QStringLiteral("tlbtnBarrasPorPagina"), QStringLiteral("Número máximo de barras por página"),
                  QStyle::SP_FileDialogDetailedView),
            &QToolButton::clicked, this, &TfrmGrafico::PerguntaBarrasPorPagina);
    m_gira = botao(barra2, QStringLiteral("tlbtnGiraTorta"), QStringLiteral("Gira o gráfico em 5 graus a cada clique neste botão"),
                   QStyle::SP_BrowserReload);
    // Stays off until desenha has drawn a pie.
    m_gira->setEnabled(false);
    connect(m_gira, &QToolButton::clicked, this, &TfrmGrafico::GiraTorta);
    auto *rotuloTitulo = new QLabel(QStringLiteral(" &Novo Título: "), barra2);
    barra2->addWidget(rotuloTitulo);
    m_novoTitulo = new QLineEdit(barra2);
    rotuloTitulo->setBuddy(m_novoTitulo);
    m_novoTitulo->setObjectName(QStringLiteral("edtNovoTitulo"));
    barra2->addWidget(m_novoTitulo);
    connect(botao(barra2, QStringLiteral("btnNovoTitulo"), QStringLiteral("Aplica o novo título"),
                  QStyle::SP_DialogApplyButton),
            &QToolButton::clicked, this, [this] { AplicaNovoTitulo(m_novoTitulo->text()); });
}

QComboBox *TfrmGrafico::criaLista(const QString &nome)
{
    auto *lista = new QComboBox(this);
    lista->setObjectName(nome);
    lista->setMinimumContentsLength(25);
    // The hint shows the whole of what is chosen.
    connect(lista, &QComboBox::currentTextChanged, lista, &QWidget::setToolTip);
    return lista;
}

QGroupBox *TfrmGrafico::criaVinculos()
{
    auto *grupo = new QGroupBox(QStringLiteral(" Vínculos "), this);
    grupo->setObjectName(QStringLiteral("grpbxVinculos"));
    auto *grade = new QGridLayout(grupo);
    const QStringList nomes{QStringLiteral("chkMembro"),      QStringLiteral("chkCongregado"), QStringLiteral("chkContribuinte"),
                            QStringLiteral("chkFreqEventual"), QStringLiteral("chkDesligado"), QStringLiteral("chkExcluido"),
                            QStringLiteral("chkSemVinculo"),  QStringLiteral("chkVisitante"), QStringLiteral("chkFamiliar"),
                            QStringLiteral("chkNovoConvertido"), QStringLiteral("chkVinculo1"), QStringLiteral("chkVinculo2"),
                            QStringLiteral("chkVinculo3"),    QStringLiteral("chkVinculo4")};
    // Names and codes are paired by position, so a new code needs its name at the same place in
    // the list above. Four boxes fit in a row: the one at index 13 goes to row 3, column 1. Row 4
    // is taken by the two boxes and two buttons below, which leaves room for 16 codes at most.
    const QStringList codigos = FiltrosDoGrafico::CodigosDeVinculo();
    for (int i = 0; i < codigos.size(); ++i) {
        auto *c = new QCheckBox(m_contexto.settings.NomeVinculoPessoa(codigos.at(i)), grupo);
        c->setObjectName(nomes.at(i));
        c->setChecked(true);
        m_caixasDeVinculo.insert(codigos.at(i), c);
        grade->addWidget(c, i / 4, i % 4);
    }
    const QString ativo = m_contexto.settings.VinculoAtivo();
    m_ativo = new QCheckBox(ativo + u's', grupo);
    m_ativo->setObjectName(QStringLiteral("chkAtivo"));
    m_ativo->setChecked(true);
    m_inativo = new QCheckBox(QStringLiteral("Não ") + ativo + u's', grupo);
    m_inativo->setObjectName(QStringLiteral("chkInativo"));
    grade->addWidget(m_ativo, 4, 0);
    grade->addWidget(m_inativo, 4, 1);
    // Also switches the active and inactive boxes, which are not in the map of codes.
    const auto marcaTodos = [this](bool m) {
        for (QCheckBox *c : std::as_const(m_caixasDeVinculo))
            c->setChecked(m);
        m_ativo->setChecked(m);
        m_inativo->setChecked(m);
    };
    auto *marca = new QPushButton(QStringLiteral("Marca todos"), grupo);
    marca->setToolTip(QStringLiteral("Marca todos os fínculos de acordo com o tipo de pessoa selecionado"));
    connect(marca, &QPushButton::clicked, this, [marcaTodos] { marcaTodos(true); });
    auto *desmarca = new QPushButton(QStringLiteral("Desmarca todos"), grupo);
    desmarca->setToolTip(QStringLiteral("Desmarca todos os fínculos de acordo com o tipo de pessoa selecionado"));
    connect(desmarca, &QPushButton::clicked, this, [marcaTodos] { marcaTodos(false); });
    grade->addWidget(marca, 4, 2);
    grade->addWidget(desmarca, 4, 3);
    return grupo;
}

QGroupBox *TfrmGrafico::criaCongregacao()
{
    auto *grupo = new QGroupBox(this);
    grupo->setObjectName(QStringLiteral("grpbxCongrega"));
    auto *grade = new QGridLayout(grupo);
    grade->addWidget(new QLabel(QStringLiteral(" Congrega ("), grupo), 0, 0);
    const QStringList textos{QStringLiteral("Todos)"), m_contexto.settings.NomeIgreja(), QStringLiteral("Nenhum local"),
                             QStringLiteral("Em qualquer ") + m_contexto.settings.Congregacao().toLower(),
                             QStringLiteral("Na Igreja:"), QStringLiteral("Na congregação:")};
    // The position of a text is the number of its box, and marcaCongregacao casts it to Caixa, so
    // the order of the texts must follow that enum.
    for (int i = 0; i < textos.size(); ++i) {
        auto *c = new QCheckBox(textos.at(i), grupo);
        c->setObjectName(QStringLiteral("chkCongrega%1").arg(i));
        m_caixasDeCongregacao << c;
        grade->addWidget(c, 1 + i / 3, i % 3);
        connect(c, &QCheckBox::toggled, this, [this, i](bool m) { marcaCongregacao(i, m); });
    }
    m_caixasDeCongregacao.first()->setObjectName(QStringLiteral("chkCongregaTodos"));
    m_igreja = criaLista(QStringLiteral("dblcIgrejaCongrega"));
    grade->addWidget(m_igreja, 3, 0, 1, 3);
    // The code is stored in m_congrega as soon as it is chosen, unlike the other lists, which
    // Filtros reads when the chart is drawn.
    connect(m_igreja, &QComboBox::activated, this, [this] { m_congrega.codIgreja = codigoEscolhido(m_igreja); });
    // Has to come after the list is created, because it shows or hides it.
    mostraCongregacao();
    return grupo;
}

QGroupBox *TfrmGrafico::criaPeriodo(const QString &titulo, const QString &quando, QSpinBox *&mes, QSpinBox *&ano,
                                    int mesInicial, int anoInicial)
{
    auto *grupo = new QGroupBox(titulo, this);
    auto *linha = new QHBoxLayout(grupo);
    // The two boxes are handed back through the reference parameters, so that Filtros can read
    // them later.
    mes = caixaNumerica(grupo, QString(), 1, 12, mesInicial);
    ano = caixaNumerica(grupo, QString(), 1900, 2100, anoInicial);
    mes->setAccessibleName(QStringLiteral("Mês ") + quando);
    ano->setAccessibleName(QStringLiteral("Ano ") + quando);
    // Chosen by the arrows, never typed.
    for (QSpinBox *s : {mes, ano}) {
        // Locks just the text field inside the spin box. Making the spin box itself read-only
        // would stop its arrows as well.
        s->findChild<QLineEdit *>()->setReadOnly(true);
        linha->addWidget(s);
    }
    return grupo;
}

void TfrmGrafico::criaParametros()
{
    m_paginas = new QTabWidget(this);
    m_paginas->setObjectName(QStringLiteral("pcGrafico"));
    // The three zoom tabs start without a chart. Each needs a layout of its own, since
    // moveGraficoPara adds the view to it.
    for (const char *nome : {"tsBarra", "tsTorta", "tsLinha"}) {
        auto *aba = new QWidget(m_paginas);
        aba->setObjectName(QString::fromLatin1(nome));
        new QVBoxLayout(aba);
        m_paginas->addTab(aba, QStringLiteral("Zoom"));
    }
    auto *parametros = new QWidget(m_paginas);
    parametros->setObjectName(QStringLiteral("tsParametros"));
    m_paginas->addTab(parametros, QStringLiteral("Parâmetros"));
    auto *coluna = new QVBoxLayout(parametros);
    auto *painel = new QWidget(parametros);
    auto *grade = new QGridLayout(painel);
    coluna->addWidget(painel);

    auto *visualiza = new QPushButton(QStringLiteral("&Visualiza"), painel);
    visualiza->setObjectName(QStringLiteral("spdbtnVizualiza"));
    connect(visualiza, &QPushButton::clicked, this, &TfrmGrafico::Visualiza);
    m_zoom = new QToolButton(painel);
    m_zoom->setObjectName(QStringLiteral("spdbtnZoom"));
    m_zoom->setText(QStringLiteral("&Zoom"));
    connect(m_zoom, &QToolButton::clicked, this, &TfrmGrafico::Zoom);
    auto *ajuda = new QPushButton(QStringLiteral("A&juda"), painel);
    connect(ajuda, &QPushButton::clicked, this, [this] {
        if (m_contexto.abreAjuda)
            m_contexto.abreAjuda();
    });
    grade->addWidget(visualiza, 0, 0);
    grade->addWidget(m_zoom, 0, 1);
    grade->addWidget(ajuda, 0, 2);

    m_vinculos = criaVinculos();
    grade->addWidget(m_vinculos, 1, 0, 3, 3);
    m_inicial = criaPeriodo(QStringLiteral(" Mês/Ano &Inicial "), QStringLiteral("inicial"), m_mesInicial, m_anoInicial, 1,
                            2000);
    // The period starts as January 2000 to December of the current year by the session's clock, so
    // it reaches the present without being touched.
    m_final = criaPeriodo(QStringLiteral(" Mês/Ano Final "), QStringLiteral("final"), m_mesFinal, m_anoFinal, 12,
                          m_contexto.sessao.DataHoraSistema().date().year());
    grade->addWidget(m_inicial, 1, 3);
    grade->addWidget(m_final, 2, 3);
    m_congregacao = criaCongregacao();
    grade->addWidget(m_congregacao, 1, 4, 3, 2);

    m_lblEquipe = new QLabel(QStringLiteral("Equipe:"), painel);
    m_lblEquipe->setObjectName(QStringLiteral("lblEquipe"));
    m_equipe = criaLista(QStringLiteral("dblcEquipeGrafico"));
    m_lblQualificacao = new QLabel(QStringLiteral("Tipos de qualificação:"), painel);
    m_qualificacao = criaLista(QStringLiteral("dblcTiposQualificacao"));
    m_lblInformacao = new QLabel(QStringLiteral("Tipos de informação:"), painel);
    m_informacao = criaLista(QStringLiteral("dblcTipoInfoNumerica"));
    m_lblPJ = new QLabel(QStringLiteral("Pessoa Jurídica:"), painel);
    m_pessoaJuridica = criaLista(QStringLiteral("dblcPessoaJuridica"));
    int linha = 4;
    // The four lists sit one below the other from row 4. Each label is the buddy of its list, and
    // habilitaParaOTipo switches the two together.
    for (const auto &[rotulo, lista] : {std::pair{m_lblEquipe, m_equipe}, std::pair{m_lblQualificacao, m_qualificacao},
                                       std::pair{m_lblInformacao, m_informacao}, std::pair{m_lblPJ, m_pessoaJuridica}}) {
        rotulo->setBuddy(lista);
        grade->addWidget(rotulo, linha, 0);
        grade->addWidget(lista, linha++, 1, 1, 3);
    }

    m_pnlGrafico = new QWidget(parametros);
    m_pnlGrafico->setObjectName(QStringLiteral("pnlGrafico"));
    // The view lies in this panel without a layout, so that MudaTamanho can give it a free size.
    // The filter reports when the panel is resized, and ajustaAoPainel then does what a layout
    // would have done.
    m_pnlGrafico->installEventFilter(this);
    coluna->addWidget(m_pnlGrafico, 1);
    m_view = new QChartView(m_pnlGrafico);
    m_view->setObjectName(QStringLiteral("GraficoAtual"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->hide();
    // Connected last on purpose of order: adding the first tab already emits currentChanged, and
    // moveGraficoPara needs both the panel and the view to exist.
    connect(m_paginas, &QTabWidget::currentChanged, this, &TfrmGrafico::moveGraficoPara);
}

void TfrmGrafico::preencheLista(QComboBox *lista, const QString &sql, const QVariantMap &params)
{
    lista->clear();
    // The blank entry with code 0 stands for no choice, and it becomes the selected one after a
    // refill. The query must return the code in its first column and the name in its second.
    lista->addItem(QString(), 0);
    try {
        const JetRecordset rs = m_contexto.sessao.Conexao().Query(sql, params);
        for (int r = 0; r < rs.RecordCount(); ++r)
            lista->addItem(rs.text(r, 1), rs.value(r, 0));
    } catch (const DbError &e) {
        // A database error is shown and goes no further, so the window still opens, with the blank
        // entry in the list.
        m_contexto.sessao.Mensagens().ShowMessage(e.message());
    }
}

// ------------------------------------------------------------------ kind and page

void TfrmGrafico::FormShow()
{
    setWindowTitle(m_contexto.tituloDaAplicacao);
    m_legenda->setEnabled(temGrafico());
    // True at the first showing only as long as the title is found. Later calls come from a choice
    // in the list, and that selection must not be replaced by the first title.
    if (m_tipos->currentIndex() < 0)
        m_tipos->setCurrentIndex(m_tipos->findText(m_titulo));
    habilitaParaOTipo();
    if (TiposDeGrafico::UsaEquipe(m_tipo)) {
        // Kinds about a cell load the teams of type C and the others those of type U. The list is
        // loaded again at each call, which also clears the earlier choice.
        const QString tipoEquipe = TiposDeGrafico::EscolheCelula(m_tipo) ? QStringLiteral("C") : QStringLiteral("U");
        preencheLista(m_equipe, QStringLiteral("SELECT Codigo, Nome FROM Equipes WHERE TipoEquipe = :tipo ORDER BY Nome"),
                      {{QStringLiteral("tipo"), tipoEquipe}});
    }
    // The caption follows the start of the title, in the form that TiposDeGrafico gives it: the
    // plural cell word or "Escola Bíblica", followed by " - ".
    const QString titulo = m_tipos->currentText();
    if (titulo.startsWith(m_contexto.settings.NomeCelulaPlural() + QStringLiteral(" - ")))
        m_lblEquipe->setText(m_contexto.settings.NomeCelulaSingular() + u':');
    else if (titulo.startsWith(QStringLiteral("Escola Bíblica - ")))
        m_lblEquipe->setText(QStringLiteral("Turma:"));
    else
        m_lblEquipe->setText(QStringLiteral("Equipe:"));
    // Zoom shows the one tab it needs, so a change of kind begins with none of them. Moving to the
    // parameter page also brings the view back to its panel if it was in a zoom tab.
    for (int aba : {tsBarra, tsTorta, tsLinha})
        m_paginas->setTabVisible(aba, false);
    m_paginas->setCurrentIndex(tsParametros);
    // Off until the new kind has been drawn.
    m_zoom->setEnabled(false);
}

void TfrmGrafico::habilitaParaOTipo()
{
    using namespace ControlesDoGrafico;
    const std::optional<TipoDeGrafico> tipo = TiposDeGrafico::Tipo(m_tipo, m_contexto.settings);
    // With an unknown kind the flags are 0 and the whole page is disabled. As an example, kind 24
    // has 0x01 | 0x02 | 0x10 = 0x13, which enables the bonds, the congregation and the
    // qualification list.
    const quint8 c = tipo ? tipo->controles : 0;
    m_vinculos->setEnabled(c & Vinculos);
    m_congregacao->setEnabled(c & Congregacao);
    m_inicial->setEnabled(c & Periodo);
    m_final->setEnabled(c & Periodo);
    for (auto [rotulo, lista, bit] : {std::tuple{m_lblEquipe, m_equipe, Equipe},
                                      std::tuple{m_lblQualificacao, m_qualificacao, Qualificacao},
                                      std::tuple{m_lblInformacao, m_informacao, Informacao},
                                      std::tuple{m_lblPJ, m_pessoaJuridica, Informacao}}) {
        lista->setEnabled(c & bit);
        rotulo->setEnabled(c & bit);
    }
}

void TfrmGrafico::mudaTipo(const QString &titulo)
{
    // A title that is not in the table leaves the kind as it was; the page is prepared again
    // either way.
    if (const std::optional<quint8> tipo = TiposDeGrafico::TipoDoTitulo(titulo, m_contexto.settings))
        m_tipo = *tipo;
    FormShow();
}

void TfrmGrafico::marcaCongregacao(int caixa, bool marcada)
{
    CaixasDeCongregacao caixas(m_congrega);
    // Marca applies the rules between the boxes and answers which list now fits. A refill drops
    // the selected entry, so Mantem leaves the list alone.
    switch (caixas.Marca(Caixa(caixa), marcada)) {
    case CaixasDeCongregacao::Lista::Congregacoes:
        preencheLista(m_igreja, QStringLiteral("SELECT Codigo, Nome FROM Participantes WHERE TipoPessoa = 'J' AND "
                                               "(CodVinculo = 'W' OR CodVinculo = 'G') ORDER BY Nome"));
        break;
    case CaixasDeCongregacao::Lista::Igrejas:
        preencheLista(m_igreja, QStringLiteral("SELECT Codigo, Nome FROM Participantes WHERE TipoPessoa = 'J' AND "
                                               "CodVinculo = 'I' ORDER BY Nome"));
        break;
    case CaixasDeCongregacao::Lista::Mantem:
        break;
    }
    // One click may change other boxes too, so the whole group is shown again from m_congrega.
    mostraCongregacao();
}

void TfrmGrafico::mostraCongregacao()
{
    const CaixasDeCongregacao caixas(m_congrega);
    for (int i = 0; i < m_caixasDeCongregacao.size(); ++i) {
        QCheckBox *c = m_caixasDeCongregacao.at(i);
        // Without the blocker setChecked would emit toggled and come back into marcaCongregacao
        // while the boxes are still being updated.
        const QSignalBlocker bloqueio(c);
        c->setChecked(caixas.Marcada(Caixa(i)));
        // The first box stays enabled, or the user could not get back from a state in which the
        // other five are off.
        if (i > 0)
            c->setEnabled(caixas.CincoHabilitadas());
    }
    m_igreja->setVisible(caixas.ListaVisivel());
    if (m_congrega.codIgreja == 0)
        m_igreja->setCurrentIndex(0);
}

FiltrosDoGrafico TfrmGrafico::Filtros() const
{
    FiltrosDoGrafico f;
    // Empties whatever the struct starts with, so that the set holds the ticked codes and no
    // others.
    f.vinculos.clear();
    for (auto it = m_caixasDeVinculo.cbegin(); it != m_caixasDeVinculo.cend(); ++it) {
        if (it.value()->isChecked())
            f.vinculos.insert(it.key());
    }
    f.ativo = m_ativo->isChecked();
    f.inativo = m_inativo->isChecked();
    f.congrega = m_congrega;
    f.mesInicial = m_mesInicial->value();
    f.anoInicial = m_anoInicial->value();
    f.mesFinal = m_mesFinal->value();
    f.anoFinal = m_anoFinal->value();
    // Disabled boxes and lists are read like the rest. It is left to the construction of the kind
    // to use the filters that matter to it.
    f.equipe = escolha(m_equipe);
    f.tipoQualificacao = escolha(m_qualificacao);
    f.tipoInformacao = escolha(m_informacao);
    f.pessoaJuridica = escolha(m_pessoaJuridica);
    return f;
}

// ------------------------------------------------------------------ drawing

bool TfrmGrafico::Visualiza()
{
    // The catch covers the whole drawing. Since desenha replaces the style and the display options
    // after its reads, a query that fails leaves the chart on screen as it was.
    try {
        return desenha();
    } catch (const DbError &e) {
        m_contexto.sessao.Mensagens().ShowMessage(e.message());
        return false;
    }
}

void TfrmGrafico::recusa(const ConstrucaoDoGrafico &c)
{
    m_contexto.sessao.Mensagens().ShowMessage(c.recusa);
    // The page has to be in front before the focus is set, because a widget on a hidden tab cannot
    // take it at once.
    m_paginas->setCurrentIndex(tsParametros);
    QComboBox *lista = nullptr;
    switch (c.foco) {
    case ConstrucaoDoGrafico::Foco::Equipe: lista = m_equipe; break;
    case ConstrucaoDoGrafico::Foco::Qualificacao: lista = m_qualificacao; break;
    case ConstrucaoDoGrafico::Foco::TipoInformacao: lista = m_informacao; break;
    case ConstrucaoDoGrafico::Foco::PessoaJuridica: lista = m_pessoaJuridica; break;
    case ConstrucaoDoGrafico::Foco::Nenhum: break;
    }
    if (lista)
        lista->setFocus();
}

bool TfrmGrafico::desenha()
{
    const FiltrosDoGrafico f = Filtros();
    const std::optional<TipoDeGrafico> tipo = TiposDeGrafico::Tipo(m_tipo, m_contexto.settings);
    if (!tipo)
        return false;
    JetConnection &db = m_contexto.sessao.Conexao();
    // Filled by position, in the field order of Titulo. The 0 is the starting value, which the
    // growth branch replaces after its data has been read.
    SeriesDoGrafico::Titulo titulo{m_tipos->currentText(), 0, f.equipe.nome, f.tipoQualificacao.nome,
                                   f.pessoaJuridica.nome, f.tipoInformacao.nome};
    if (tipo->estilo == EstiloDeGrafico::Crescimento) {
        const TfrmCrescMembresia::Resposta r = m_contexto.crescimento.Pergunta(m_contexto.executor);
        if (!r.desenha)
            return false;
        // Options come only with "Ok". When the dialog was closed in another way and drawing goes
        // on, those of the last "Ok" are used again.
        if (r.opcoes)
            m_opcoesCrescimento = *r.opcoes;
        m_crescimento = CrescimentoDaMembresia::Le(db, f, m_opcoesCrescimento);
        // The growth chart is drawn from m_crescimento; the points are copied because Paginas
        // counts m_pontos for every style.
        m_pontos = m_crescimento.crescimento;
        titulo.valorInicial = m_crescimento.valorInicial;
    } else {
        const ContextoDoGrafico contexto{m_contexto.settings, m_contexto.sessao.DataHoraSistema().date(),
                                         DadosDoGrafico::Faixas(db)};
        const ConstrucaoDoGrafico construcao = DadosDoGrafico::Constroi(m_tipo, f, contexto);
        // A refusal means that a needed choice is missing or does not fit. It ends here, before
        // the data query, and recusa takes the user to the list concerned.
        if (construcao.Recusada()) {
            recusa(construcao);
            return false;
        }
        m_pontos = DadosDoGrafico::Le(db, construcao);
    }
    // From here on nothing can turn the drawing down, so the state of the window may change. Title
    // and rotation start afresh, while bars per page, depth, legend and the joined slices carry
    // over from the previous chart.
    m_estilo = tipo->estilo;
    m_opcoes.titulo = SeriesDoGrafico::MontaTitulo(titulo);
    m_opcoes.rotacao = 0;
    m_novoTitulo->setText(m_opcoes.titulo);
    m_gira->setEnabled(m_estilo == EstiloDeGrafico::Torta);
    m_zoom->setEnabled(true);
    m_legenda->setEnabled(true);
    m_ajustado = true;
    m_pagina = 1;
    // Leaving a zoom tab runs moveGraficoPara, which puts the view back in the panel. Doing so
    // before redesenha lets the new chart be fitted there.
    if (m_paginas->currentIndex() != tsParametros)
        m_paginas->setCurrentIndex(tsParametros);
    redesenha();
    return true;
}

void TfrmGrafico::redesenha()
{
    // This guard goes before the switch, which reads the style out of an optional.
    if (!temGrafico())
        return;
    QChart *chart = nullptr;
    // The page is kept in m_pagina, apart from the options, and goes into a copy for this one
    // drawing.
    DesenhoDoGrafico::Opcoes opcoes = m_opcoes;
    opcoes.pagina = m_pagina;
    switch (*m_estilo) {
    case EstiloDeGrafico::Torta:
        chart = DesenhoDoGrafico::Torta(m_pontos, opcoes);
        break;
    case EstiloDeGrafico::Crescimento:
        chart = DesenhoDoGrafico::Crescimento(m_crescimento, m_contexto.settings, opcoes);
        break;
    case EstiloDeGrafico::BarrasPorData:
    case EstiloDeGrafico::BarrasPorMes:
        chart = DesenhoDoGrafico::Barras(m_pontos, opcoes);
        break;
    }
    // setChart gives the old chart back to the caller without deleting it, so it is fetched first
    // and deleted after the exchange. At the first drawing this removes the empty chart that the
    // view was created with.
    QChart *anterior = m_view->chart();
    m_view->setChart(chart);
    delete anterior;
    m_view->show();
    ajustaAoPainel();
    atualizaPaginas();
}

QChart *TfrmGrafico::GraficoAtual() const
{
    // The view has an empty chart even before the first drawing, so its pointer alone would not
    // tell whether there is something to show.
    return temGrafico() ? m_view->chart() : nullptr;
}

int TfrmGrafico::Paginas() const
{
    if (!temGrafico())
        return 0;
    const bool barras = m_estilo == EstiloDeGrafico::BarrasPorData || m_estilo == EstiloDeGrafico::BarrasPorMes;
    // Only bars are split into pages. With 40 points and 15 per page a bar chart has (40 + 14) /
    // 15 = 3 pages, while a pie or growth chart passes 0 and gets a single one. Without points the
    // count is 0.
    return SeriesDoGrafico::NumeroDePaginas(int(m_pontos.size()), barras ? m_opcoes.porPagina : 0);
}

void TfrmGrafico::atualizaPaginas()
{
    const int paginas = Paginas();
    m_pnlPagina->setText(temGrafico() ? SeriesDoGrafico::RotuloDaPagina(m_pagina, paginas) : QStringLiteral(" Página:"));
    // On page 2 of 3 the four buttons are on; on page 1 of 1, or with no pages, they are off.
    const bool antes = temGrafico() && paginas > 0 && m_pagina > 1;
    const bool depois = temGrafico() && paginas > 0 && m_pagina < paginas;
    m_primeira->setEnabled(antes);
    m_anterior->setEnabled(antes);
    m_proxima->setEnabled(depois);
    m_ultima->setEnabled(depois);
}

// ------------------------------------------------------------------ toolbar

bool TfrmGrafico::semGrafico(const QString &mensagem)
{
    // Returns true when the caller should stop, and the user has been told by then. Callers use it
    // as their first line.
    if (temGrafico())
        return false;
    m_contexto.sessao.Mensagens().ShowMessage(mensagem);
    return true;
}

void TfrmGrafico::Copia()
{
    if (semGrafico(QStringLiteral("Não há gráfico visível para ser copiado!")))
        return;
    // Takes the view as it stands on screen, so the size set with the arrows is also the size of
    // the copied picture.
    m_contexto.clipboard.SetImage(m_view->grab().toImage());
}

void TfrmGrafico::Imprime()
{
    if (semGrafico(QStringLiteral("Não há gráfico visível para ser impresso!")))
        return;
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setPageOrientation(QPageLayout::Landscape);
    // With no printer installed the dialog offers a PDF file in the user's documents.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        impressora.setOutputFormat(QPrinter::PdfFormat);
        const QString pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The folder is created if needed, as the PDF could not be written into one that does not
        // exist.
        QDir().mkpath(pasta);
        impressora.setOutputFileName(QDir(pasta).filePath(QStringLiteral("Gráfico.pdf")));
    }
    QPrintDialog dialogo(&impressora, this);
    if (m_contexto.executor(dialogo) != QDialog::Accepted)
        return;
    Imprime(impressora);
}

void TfrmGrafico::Imprime(QPrinter &impressora)
{
    // Set again for a printer that was turned to portrait in the dialog or handed in directly. It
    // must come before begin(), since the orientation cannot be changed once printing has started.
    impressora.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&impressora)) {
        m_contexto.sessao.Mensagens().ShowMessage(
            QStringLiteral("Não foi possível imprimir o gráfico: verifique a impressora escolhida."));
        return;
    }
    // The chart is laid out again in the page's proportions, so that it fills the sheet.
    const QRect pagina = painter.viewport();
    const QSize tela = m_view->size();
    // Keeps the width and takes the height from the page: a view 800 wide and a page of 2970 by
    // 2100 give a height of 565. The filter watches the panel and not the view, so this resize is
    // not undone by ajustaAoPainel.
    m_view->resize(tela.width(), int(tela.width() * double(pagina.height()) / pagina.width()));
    // Delivers the pending layout events, so that the chart has taken its new size before it is
    // rendered.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    m_view->render(&painter, pagina, m_view->viewport()->rect(), Qt::KeepAspectRatio);
    // Gives the view back the size it had on screen.
    m_view->resize(tela);
}

void TfrmGrafico::MudaTamanho(int dLargura, int dAltura)
{
    if (semGrafico(QStringLiteral("Não há gráfico visível para ser modificado!")))
        return;
    // From now on a resized window leaves the chart as the user set it. A new drawing or the
    // return from a zoom tab fits it to the panel again.
    m_ajustado = false;
    const QSize painel = m_view->parentWidget()->size();
    QSize tamanho = m_view->size();
    // In a panel 800 wide a chart of 785 grows to 795, and one of 790 stays as it is.
    if (dLargura > 0)
        tamanho.setWidth(SeriesDoGrafico::AumentaLargura(tamanho.width(), painel.width()));
    else if (dLargura < 0)
        tamanho.setWidth(SeriesDoGrafico::DiminuiLargura(tamanho.width()));
    if (dAltura > 0)
        tamanho.setHeight(SeriesDoGrafico::AumentaAltura(tamanho.height(), painel.height()));
    else if (dAltura < 0)
        tamanho.setHeight(SeriesDoGrafico::DiminuiAltura(tamanho.height()));
    // The view is placed again after each step, so that it grows and shrinks around the centre of
    // its panel.
    m_view->setGeometry(QRect(SeriesDoGrafico::Centraliza(tamanho, painel), tamanho));
}

void TfrmGrafico::MudaOutros(bool juntar, int percentual)
{
    // An empty style is different from Torta too, so this also covers a window without a chart.
    if (m_estilo != EstiloDeGrafico::Torta)
        return;
    m_opcoes.outrosPercentual = juntar ? percentual : 0;
    redesenha();
}

void TfrmGrafico::MudaProfundidade(bool tresD, int percentual)
{
    if (!temGrafico())
        return;
    // The percentage is stored as 0 while the box is not ticked, so the option needs no second
    // field.
    m_opcoes.profundidade = tresD ? percentual : 0;
    redesenha();
}

void TfrmGrafico::MudaLegenda(bool visivel, Qt::Alignment lado)
{
    // Stored even without a chart, for the next drawing to use. A chart on screen is changed in
    // place, as the legend needs no rebuilding.
    m_opcoes.legendaVisivel = visivel;
    m_opcoes.legenda = lado;
    if (QChart *chart = GraficoAtual()) {
        chart->legend()->setVisible(visivel);
        chart->legend()->setAlignment(lado);
    }
}

void TfrmGrafico::MudaPagina(int pagina)
{
    // The upper limit is checked against the present count, which changes with the points and with
    // the bars per page.
    if (!temGrafico() || pagina < 1 || pagina > Paginas())
        return;
    m_pagina = pagina;
    redesenha();
}

void TfrmGrafico::PerguntaBarrasPorPagina()
{
    if (!temGrafico())
        return;
    // The query starts with the number in use, or with 15 when none is set, and writes the answer
    // back into the same string. Cancelling changes nothing.
    QString valor = QString::number(m_opcoes.porPagina > 0 ? m_opcoes.porPagina : 15);
    if (!m_contexto.sessao.Mensagens().InputQuery(QStringLiteral("QUORVELLE 3.0"),
                                                 QStringLiteral("Entre com o número máximo de barras por página"),
                                                 valor))
        return;
    const std::optional<int> porPagina = SeriesDoGrafico::BarrasPorPagina(valor);
    if (!porPagina) {
        m_contexto.sessao.Mensagens().ShowMessage(QStringLiteral("Você precisa entrar com um número inteiro positivo"));
        return;
    }
    m_opcoes.porPagina = *porPagina;
    // The old page may not exist under the new number: 40 bars on page 4 of 10 a page become just
    // 2 pages with 20.
    m_pagina = 1;
    redesenha();
}

void TfrmGrafico::GiraTorta()
{
    if (m_estilo != EstiloDeGrafico::Torta)
        return;
    // The angle stays below 360: a click at 355 brings it back to 0.
    m_opcoes.rotacao = (m_opcoes.rotacao + 5) % 360;
    redesenha();
}

void TfrmGrafico::AplicaNovoTitulo(const QString &titulo)
{
    if (semGrafico(QStringLiteral("Não há nenhum gráfico visível no momento!")))
        return;
    // Holds for the chart on screen and its redraws; the next "Visualiza" puts the generated title
    // back. An empty text is taken as it is.
    m_opcoes.titulo = titulo;
    redesenha();
}

void TfrmGrafico::Zoom()
{
    if (!temGrafico())
        return;
    const int aba = m_estilo == EstiloDeGrafico::Crescimento ? tsLinha
                    : m_estilo == EstiloDeGrafico::Torta     ? tsTorta
                                                             : tsBarra;
    // The tab is shown before it is selected. The selection emits currentChanged, and
    // moveGraficoPara then takes the view there. The tab stays visible until FormShow hides it.
    m_paginas->setTabVisible(aba, true);
    m_paginas->setCurrentIndex(aba);
}

void TfrmGrafico::moveGraficoPara(int aba)
{
    QWidget *destino = aba == tsParametros ? m_pnlGrafico : m_paginas->widget(aba);
    // Already in place, so the fit and the size chosen by the user are left alone.
    if (m_view->parentWidget() == destino)
        return;
    m_view->setParent(destino);
    if (aba == tsParametros) {
        // Back in the panel the view is fitted again, because the size it had in the zoom tab does
        // not belong here.
        m_ajustado = true;
        ajustaAoPainel();
    } else {
        // In a zoom tab the layout stretches the view over the whole page, so no geometry is set
        // by hand.
        destino->layout()->addWidget(m_view);
    }
    // setParent hides the widget it moves, so it must be shown again, but not before a first chart
    // exists.
    m_view->setVisible(temGrafico());
}

void TfrmGrafico::ajustaAoPainel()
{
    // Steps aside while the user's own size is in force, and also in a zoom tab, where the layout
    // decides the geometry.
    if (m_ajustado && m_view->parentWidget() == m_pnlGrafico)
        m_view->setGeometry(m_pnlGrafico->rect());
}

bool TfrmGrafico::eventFilter(QObject *objeto, QEvent *evento)
{
    // The event is only observed and goes on to the base class, so the panel still handles its own
    // resize.
    if (objeto == m_pnlGrafico && evento->type() == QEvent::Resize)
        ajustaAoPainel();
    return QDialog::eventFilter(objeto, evento);
}
