#pragma once

#include "people/CompletaAoDigitar.h"
#include "people/SalvaParticipante.h"

#include <QHash>
#include <QList>

#include <functional>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class QTabWidget;
class TdmParticipantes;
class TMainSettings;
class TPermissoes;

// The person page: the boxes of the person record on the personal-data
// tabs, laid out for a physical or for a legal person, with the photo area.
// Every box writes its column of the people module's record as it is
// typed; the rules of what shows come from RegrasPaginaParticipante.
class TfraParticipante : public QWidget
{
    Q_OBJECT

public:
    TfraParticipante(TdmParticipantes &dm, TPermissoes &permissoes, const TMainSettings &settings,
                     QWidget *parent = nullptr);

    // Shows the record the module holds now.
    void Carrega();
    void HabilitaPessoaFisica(bool fisica);
    void MostraFoco(const SalvaParticipante::Foco &foco);
    // The name box takes the focus after the events under way (a closing menu
    // gives the focus back to the tree); see AcoesParticipante::Navegacao.
    void FocaNome(bool trazAsPrimeirasAbas);

    // The boxes of a column (a column may show on two tabs).
    QList<QWidget *> Campos(const QString &coluna) const { return m_campos.values(coluna); }
    QTabWidget *pcParticipante() const { return m_pcParticipante; }
    QTabWidget *pcDadosPessoais() const { return m_pcDadosPessoais; }
    bool AbaVisivel(const QString &aba) const;
    // "Config. som" shows for a performer chosen under a musical function.
    void MostraAjusteSom(bool visivel);
    // Shows the address chooser for a home (or work) postal code; the page shows what it copied.
    using EscolheEndereco = std::function<void(bool empresa, const QString &cep)>;
    void SetEscolheEndereco(EscolheEndereco escolhe) { m_escolheEndereco = std::move(escolhe); }
    // Shows the copy of another person's address ("Copiar de..."); the page shows what it copied.
    void SetCopiaEndereco(std::function<void()> copia) { m_copiaEndereco = std::move(copia); }
    // Shows the editor of the schooling levels ("..."); the page reads the list again afterwards.
    void SetEditaGrausDeInstrucao(std::function<void()> edita) { m_editaGrausDeInstrucao = std::move(edita); }
    // "Etiqueta para mala direta": the mailing label from the name and the address as typed.
    void PreencheEtiqueta();
    // "Inclui data atual" of the pastoral note: today's date at the caret, two empty lines at the end.
    void IncluiDataAtual();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    enum class Tipo { Texto, Memo, Data, Ano, Flag, Escolha };
    struct Campo
    {
        const char *coluna;
        const char *rotulo;
        Tipo tipo;
    };

    QWidget *criaAba(QTabWidget *pai, const QString &nome, const QString &titulo, std::initializer_list<Campo> campos);
    QWidget *criaCampo(const Campo &campo, QWidget *pai);
    void preencheEscolhas();
    // The church of congregation (listed by where the person congregates), the relative who receives the
    // family's mail and the small catalogues: boxes that look a code up by name.
    void criaConsultas();
    void criaBotaoGrausDeInstrucao();
    void criaFoto();
    // The photo area at the top right of the identification tab.
    void poeFoto();
    QComboBox *consulta(const char *coluna) const;
    // The list of a looked-up column; the family contact's whole list only
    // when `inteira` (else the contact chosen, alone).
    void preencheConsulta(const char *coluna, bool inteira = true);
    // After the choice (column `opcoes`) that shows the box or not.
    void aoEscolherOpcaoDaConsulta(const char *coluna, const char *opcoes, bool escolhe);
    void mostra(QWidget *w, const QString &coluna);
    // The record's value of a column as the page shows it: none without a record or without that column.
    QVariant campoMostrado(const QString &coluna) const;
    QString valorMostrado(const QString &coluna) const;
    void escreve(const QString &coluna, const QVariant &valor);
    void propoeNomeEmail();
    // The CPF or CNPJ in its layout once the box is left.
    void formataDocumento();
    void aoDigitarCEP(const QString &cep);
    void aoSairDoCEPTrab();
    // The boxes that take input only by another one: the baptism year by its flag, "Era membro?" by the last church.
    void aplicaDependentes(const QString &mudou);
    // Changes a column as the page's own rule, showing it without reacting to it.
    void mudaCampo(const QString &coluna, const QVariant &valor);
    void criaBotoesDoEndereco();
    void criaOfertasAoDigitar();
    void ofereceAoDigitar(const QString &coluna, CompletaAoDigitar::Leitor le);
    void mantemSituacao(const QString &coluna);
    void foca(const char *coluna);
    void atualizaEstado();
    void aplicaRegras();

    static constexpr int kLarguraDaFoto = 130;  // the room the photo area keeps beside the identification's boxes

    TdmParticipantes &m_dm;
    TPermissoes &m_permissoes;
    const TMainSettings &m_settings;
    QTabWidget *m_pcParticipante = nullptr;
    QTabWidget *m_pcDadosPessoais = nullptr;
    QLabel *m_rotuloDocumento = nullptr;
    QWidget *m_foto = nullptr;
    QMultiHash<QString, QWidget *> m_campos;
    QHash<QWidget *, QLabel *> m_rotulos;
    bool m_carregando = false;
    EscolheEndereco m_escolheEndereco;
    std::function<void()> m_copiaEndereco;
    std::function<void()> m_editaGrausDeInstrucao;
    QToolButton *m_btnGrausDeInstrucao = nullptr;
    QPushButton *m_btnCopiaEndereco = nullptr;
    QPushButton *m_btnIncluiData = nullptr;
    bool m_editava = false;  // an insert or change was under way at the last change of state
    QList<CompletaAoDigitar *> m_ofertas;  // what the name and value boxes offer as they are typed
    bool m_ajusteSom = false;
};
