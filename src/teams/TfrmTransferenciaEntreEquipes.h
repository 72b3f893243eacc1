#pragma once

#include "teams/TransferenciaEntreEquipes.h"

#include <QDialog>

class MessageService;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TdmEquipes;

// "Transferência de Participantes entre Equipes": several members of the
// origin team copied or moved into the destination team or removed from the
// origin at once, with an exit and an entry history item for each, and the
// summary of what was done while the window was open. The work is
// `TransferenciaEntreEquipes`'s; the window keeps the boxes coupled.
class TfrmTransferenciaEntreEquipes : public QDialog
{
    Q_OBJECT

public:
    using Operacao = TransferenciaEntreEquipes::Operacao;

    // The boxes of one history group (exit or entry).
    struct GrupoUi
    {
        QGroupBox *grupo = nullptr;
        QCheckBox *incluir = nullptr;
        QDateEdit *data = nullptr;
        QComboBox *tipo = nullptr;
        QLabel *rotulo[2] = {};
        QComboBox *complemento[2] = {};
    };

    // `historico` may be null: the history groups can then not be ticked.
    TfrmTransferenciaEntreEquipes(TSessao &sessao, const TdmEquipes &equipes, HistoricoDeEquipes *historico,
                                  QWidget *parent = nullptr);

    // The origin chosen as by its box.
    void SetOrigem(int equipe);
    void SetDestino(int equipe);
    QString NomeOrigem() const;

    void Executa(Operacao op);
    void MarcaTodos(bool marca);

    QTabWidget *Abas() const { return m_abas; }
    QComboBox *Origem() const { return m_origem; }
    QComboBox *Destino() const { return m_destino; }
    QCheckBox *ComQualificacao() const { return m_comQualificacao; }
    QListWidget *ListaOrigem() const { return m_listaOrigem; }
    QListWidget *ListaDestino() const { return m_listaDestino; }
    const GrupoUi &Saida() const { return m_saida; }
    const GrupoUi &Entrada() const { return m_entrada; }
    QPlainTextEdit *Resumo() const { return m_resumo; }

protected:
    // The box to fill first has the focus: the destination once the origin is chosen.
    void showEvent(QShowEvent *event) override;

private:
    QWidget *criaAbaEquipes();
    QWidget *criaAbaTransferencia();
    QWidget *criaAbaResumo();
    GrupoUi criaGrupo(const QString &titulo, const QString &incluir, QWidget *pai);
    QComboBox *criaCaixaEquipes(const char *nome, QWidget *pai);
    void escolheEquipe(bool origem);
    void escolheTipo(bool saida);
    void marcaHistorico(bool saida);
    void carregaLista(bool origem);
    int codigo(const QComboBox *caixa) const;
    TransferenciaEntreEquipes::Equipe equipe(const QComboBox *caixa) const;
    TransferenciaEntreEquipes::GrupoHistorico grupoHistorico(const GrupoUi &g) const;
    void mostraFoco(TransferenciaEntreEquipes::Foco foco);

    MessageService &m_messages;
    const TdmEquipes &m_equipes;
    HistoricoDeEquipes *m_historico;
    TransferenciaEntreEquipes m_transferencia;
    QVector<TransferenciaEntreEquipes::Equipe> m_listaEquipes;
    QVector<TransferenciaEntreEquipes::Linha> m_membrosOrigem;
    QStringList m_linhasResumo;

    QTabWidget *m_abas = nullptr;
    QComboBox *m_origem = nullptr;
    QComboBox *m_destino = nullptr;
    QCheckBox *m_comQualificacao = nullptr;
    GrupoUi m_saida, m_entrada;
    QLabel *m_nomeOrigem = nullptr;
    QLabel *m_nomeDestino = nullptr;
    QListWidget *m_listaOrigem = nullptr;
    QListWidget *m_listaDestino = nullptr;
    QPushButton *m_copiar = nullptr;
    QPlainTextEdit *m_resumo = nullptr;
};
