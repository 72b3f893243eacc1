/*
 * Shows and edits one kind of music file, chosen by m_tipo, with its path, key, description and
 * text. The state lives in AcoesMusica: its arquivoMudou signal makes Mostra copy the record into
 * the widgets, and the widgets' change signals write edits back to the same record. m_mostrando
 * separates the two directions, so that filling the widgets is not taken for typing. Write-back
 * also requires an active edit.
 */
#include "music/PaginaArquivoMusical.h"

#include "core/frames/EdicaoRTF.h"
#include "core/frames/U_OV_Arquivos.h"
#include "core/frames/framRTFQuorvelle.h"
#include "core/startup/QuorvelleVersion.h"
#include "music/AcoesMusica.h"
#include "music/TabelaTonalidades.h"
#include "music/TextoImportado.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

PaginaArquivoMusical::PaginaArquivoMusical(AcoesMusica &acoes, QChar tipo, QWidget *parent)
    : QWidget(parent), m_acoes(acoes), m_tipo(tipo)
{
    // An unknown type gives null here, and the page is then left with an empty object name.
    const ArquivosMusicais::Tipo *t = ArquivosMusicais::TipoDe(tipo);
    setObjectName(QString::fromLatin1(t ? t->pagina : ""));
    m_caixa = new QGroupBox(QStringLiteral(" Arquivo "), this);
    auto *form = new QFormLayout(m_caixa);
    auto *linha = new QHBoxLayout;
    m_caminho = new QLineEdit(m_caixa);
    m_caminho->setReadOnly(true);
    m_escolhe = new QToolButton(m_caixa);
    m_escolhe->setText(QStringLiteral("..."));
    m_abre = new QPushButton(QStringLiteral("Abre"), m_caixa);
    m_abre->setToolTip(QStringLiteral("Abre o arquivo com o programa associado ao seu tipo"));
    linha->addWidget(m_caminho);
    linha->addWidget(m_escolhe);
    linha->addWidget(m_abre);
    form->addRow(QStringLiteral("Arquivo:"), linha);
    m_informacoes = new QLabel(m_caixa);
    m_informacoes->setObjectName(QStringLiteral("lblInformacoesArquivo"));
    m_informacoes->setWordWrap(true);
    form->addRow(QString(), m_informacoes);
    m_rotuloTom = new QLabel(QStringLiteral("Tom:"), m_caixa);
    m_tom = new QComboBox(m_caixa);
    // The blank entry at index 0 stands for no key; Mostra falls back to it.
    m_tom->addItem(QString());
    m_tom->addItems(TabelaTonalidades::Tons());
    form->addRow(m_rotuloTom, m_tom);
    // Lyrics have no key, so the field is created but hidden, and Mostra can fill it for every
    // type without a special case.
    const bool temTom = tipo != QLatin1Char('L');
    m_rotuloTom->setVisible(temTom);
    m_tom->setVisible(temTom);
    m_descricao = new QPlainTextEdit(m_caixa);
    m_descricao->setMaximumHeight(60);
    form->addRow(QStringLiteral("Descrição:"), m_descricao);
    m_texto = new TfraRTFQuorvelle(m_acoes.Mensagens(), QuorvelleVersion::ApplicationTitle(), this);
    m_texto->setObjectName(QString::fromLatin1(tipo == QLatin1Char('H')   ? "fraRTFHarmonia"
                                               : tipo == QLatin1Char('L') ? "fraRTFLetra"
                                                                          : "fraRTFPartitura"));
    m_texto->SetLegenda(QStringLiteral("Texto"));
    m_texto->SetTipoTexto(QStringLiteral("rtf"));
    // Wrapping would break lines whose columns are lined up with spaces.
    m_texto->rchedtDesc()->setLineWrapMode(QTextEdit::NoWrap);
    // Also what is typed before any text was shown (a new chart or lyrics).
    m_texto->rchedtDesc()->setFont(FonteDoTexto());
    m_texto->SetFonteEditor(&PaginaArquivoMusical::FonteDoTexto);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_caixa);
    layout->addWidget(m_texto, 1);

    connect(m_escolhe, &QToolButton::clicked, &m_acoes, &AcoesMusica::EscolheArquivo);
    connect(m_abre, &QPushButton::clicked, &m_acoes, &AcoesMusica::actArquivoMusicalAbrir);
    connect(m_tom, &QComboBox::currentTextChanged, this, [this](const QString &tom) {
        // currentTextChanged also fires when code refills or reselects the box, hence the
        // m_mostrando test; without it, showing a record would overwrite its key.
        if (!m_mostrando && m_acoes.Arquivo().ativa)
            m_acoes.Arquivo().arquivo.Tom = tom;
    });
    connect(m_descricao, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_mostrando && m_acoes.Arquivo().ativa)
            m_acoes.Arquivo().arquivo.Descricao = m_descricao->toPlainText();
    });
    connect(m_texto, &TfraRTFQuorvelle::TextoAlterado, this, [this] {
        if (m_mostrando || !m_acoes.Arquivo().ativa)
            return;
        // The frame's document is the text from now on: a save writes it with its formats and pictures.
        AcoesMusica::EdicaoArquivo &e = m_acoes.Arquivo();
        // Keeps the plain lines at each change, while the RTF is produced only when rtfDoEditor is
        // called. Setting that function also tells mostraTexto to leave the typed text alone. It
        // holds a pointer to the frame, so it must not be called after this page is destroyed.
        e.texto = ArquivoDeTexto::Linhas(*m_texto->rchedtDesc()->document());
        e.textoAlterado = true;
        e.rtfDoEditor = [frame = m_texto] { return frame->rchedtDesc()->Rtf(); };
    });
    connect(&m_acoes, &AcoesMusica::arquivoMudou, this, &PaginaArquivoMusical::Mostra);
}

// Index 1 puts the panel between the file box and the text. The cast relies on the constructor
// having installed a QVBoxLayout.
void PaginaArquivoMusical::ColocaPainel(QWidget *painel)
{
    static_cast<QVBoxLayout *>(layout())->insertWidget(1, painel);
}

void PaginaArquivoMusical::Mostra()
{
    const AcoesMusica::EdicaoArquivo &e = m_acoes.Arquivo();
    // A record of another type belongs to a different page, so this one keeps what it shows.
    if (e.arquivo.Tipo != m_tipo)
        return;
    // Stays true until all widgets are filled; a return added in between would leave the flag set
    // and edits would stop reaching the record.
    m_mostrando = true;
    m_texto->SetEdicaoDeImportados(m_acoes.LoginsDeImportados(), m_acoes.LoginDoUsuario());
    const bool novoTexto = e.modo == AcoesMusica::Modo::NovoTexto;
    const bool transposicao = e.modo == AcoesMusica::Modo::Transposicao;
    m_caminho->setText(e.arquivo.Caminho);
    // mostraTexto does two jobs: it loads the text into the frame and answers the path whose file
    // details are displayed.
    m_informacoes->setText(Informacoes(mostraTexto()));
    m_escolhe->setEnabled(e.ativa && !novoTexto && !transposicao);
    // Opening externally needs a path, no edit in progress and a file that is not imported.
    m_abre->setEnabled(!e.ativa && !e.arquivo.Caminho.isEmpty() && e.arquivo.Importado != QLatin1String("S"));
    // A modal song's files are recorded in a pitch, a tonal song's in one of the 26 keys.
    const QString titulo = m_acoes.TituloDaCaixa();
    // The box title is the only thing that tells a modal song from a tonal one here, so changing
    // the word "Modo" in it changes the list offered.
    const bool modal = titulo.contains(QLatin1String("Modo"));
    const QStringList &itens = modal ? TabelaTonalidades::Alturas() : TabelaTonalidades::Tons();
    // Refills only if the wrong list is loaded. With 26 keys the box holds 27 entries, counting
    // the blank; a different count or first key means the other list is in place.
    if (m_tom->count() != itens.size() + 1 || m_tom->itemText(1) != itens.first()) {
        m_tom->clear();
        m_tom->addItem(QString());
        m_tom->addItems(itens);
    }
    // findText answers -1 for a key that is not in the list, and max turns that into the blank
    // entry. The record keeps its own value because m_mostrando blocks the write-back.
    m_tom->setCurrentIndex(std::max(0, m_tom->findText(e.arquivo.Tom)));
    m_tom->setEnabled(e.ativa && !transposicao);
    m_descricao->setPlainText(e.arquivo.Descricao);
    m_descricao->setReadOnly(!e.ativa);
    m_caixa->setTitle(titulo);
    m_rotuloTom->setText(modal ? QStringLiteral("Altura:") : QStringLiteral("Tom:"));
    m_mostrando = false;
    if (e.ativa && novoTexto)
        m_texto->rchedtDesc()->setFocus();
}

// Chooses among three sources: the file through the loader, the record's own text, or what is
// already being typed in the frame. Returns the loader's answer in the first case and the record's
// path otherwise.
QString PaginaArquivoMusical::mostraTexto()
{
    const AcoesMusica::EdicaoArquivo &e = m_acoes.Arquivo();
    const bool novoTexto = e.modo == AcoesMusica::Modo::NovoTexto;
    // A new text has no file to judge by yet, so it is shown regardless of its path.
    const bool visivel = novoTexto || ArquivosMusicais::EditavelNoPrograma(m_tipo, e.arquivo.Caminho);
    m_texto->setVisible(visivel);
    m_texto->rchedtDesc()->setReadOnly(!e.ativa || !visivel);
    const TextoImportado *carregador = m_acoes.TextoImportadoDosArquivos();
    // A text as its file has it, formats included, unless it is new or was
    // changed (typed, transposed, made from a chart): that one is the record's.
    if (visivel && !novoTexto && !e.textoAlterado && !e.lido.isEmpty() && carregador && m_tipo != QLatin1Char('P'))
        return carregador->CarregaArquivoParaEditorRTF(e.arquivo.Caminho, *m_texto, e.arquivo.Importado == QLatin1String("S"));
    m_texto->SetArquivoImportado(e.arquivo.Importado == QLatin1String("S"));
    m_texto->SetCaminho(e.arquivo.Caminho);
    // A text being typed is the frame's own: it is not shown again.
    if (!e.rtfDoEditor || !visivel) {
        m_texto->SetMudouDimensoes(true);
        // A hidden frame is emptied; a visible one prefers the record's RTF and falls back to its
        // plain text as UTF-8.
        m_texto->MostraTexto(!visivel ? QByteArray() : e.rtf.isEmpty() ? e.texto.toUtf8() : e.rtf);
    }
    return e.arquivo.Caminho;
}

// Static, so that the frame can be given it as a plain function and the constructor can apply the
// same font.
QFont PaginaArquivoMusical::FonteDoTexto()
{
    QFont fixa = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixa.setPointSize(11);
    return fixa;
}

QString PaginaArquivoMusical::Informacoes(const QString &caminho)
{
    U_OV_Arquivos::InformacoesArquivo info;
    // When no details can be obtained for the path, the label is simply blank.
    if (!U_OV_Arquivos::InformacoesDoArquivo(caminho, info))
        return QString();
    // The four values go into a single arg() call, which substitutes them in one pass, so a
    // percent sign inside a value is not taken for a placeholder.
    return QStringLiteral("Tamanho: %1 bytes   Criado em: %2   Alterado em: %3   Último acesso: %4")
        .arg(info.tamanho, info.criacao, info.ultimaEscrita, info.ultimoAcesso);
}
