#pragma once

#include "people/framAbaDaPessoa.h"
#include "people/MovimentacaoParticipante.h"

#include <QEvent>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDialog;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TMainSettings;
class TSessao;

// The "Movimentação" tab of the person page: the person's admissions and
// dismissals, one movement's direction, reason, date and the other church's
// data, and after a save the offer to change the person's bond.
class TfraMovimentacaoParticipante : public TfraAbaDaPessoa
{
    Q_OBJECT

public:
    using Executor = std::function<int(QDialog &)>;
    // The person's name and bond name as the page shows them now.
    struct PessoaNaPagina
    {
        QString nome, vinculo;
    };

    TfraMovimentacaoParticipante(MovimentacaoParticipante &movimentos, TSessao &sessao, const TMainSettings &settings,
                                 QWidget *parent = nullptr);

    void SetAoMudarEstado(std::function<void(int)> aviso) { m_aoMudarEstado = std::move(aviso); }
    void SetExecuta(Executor executa) { m_executa = std::move(executa); }
    // What the page shows of the person, and the change of the bond through the person's own save.
    void SetPessoaNaPagina(std::function<PessoaNaPagina()> pessoa) { m_pessoaNaPagina = std::move(pessoa); }
    void SetMudaVinculo(std::function<bool(const QString &codigo)> muda) { m_mudaVinculo = std::move(muda); }

    void Novo();
    void Altera();
    void Exclui();
    bool Salva();
    void Cancela();
    // "...": the movement-type editor, then the reasons read again.
    void EditaTipos();

    QTableWidget *Grade() const { return m_grade; }
    QButtonGroup *Sentido() const { return m_sentido; }
    QComboBox *Motivo() const { return m_motivo; }
    QDateEdit *DataMovimento() const { return m_data; }
    QLineEdit *NumAta() const { return m_ata; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void recarrega(int codigoSelecionado) override;
    // The reason is chosen after the direction: entering its box first sends the user to the direction.
    bool pedeSentidoAntes(QEvent::Type tipo);
    void carrega(int linha);
    void escolheSentido();
    void mudaEstado(Estado estado);
    void ofereceVinculo(const QString &sentido);
    void voltaParaAba();
    QString sentidoEscolhido() const;
    MovimentacaoParticipante::Movimento movimentoDaTela() const;

    MovimentacaoParticipante &m_movimentos;
    TSessao &m_sessao;
    const TMainSettings &m_settings;
    int m_codigoAtual = 0;
    QVector<MovimentacaoParticipante::Movimento> m_lista;
    std::function<void(int)> m_aoMudarEstado;
    std::function<PessoaNaPagina()> m_pessoaNaPagina;
    std::function<bool(const QString &)> m_mudaVinculo;
    Executor m_executa;
    QButtonGroup *m_sentido = nullptr;
    QComboBox *m_motivo = nullptr;
    QDateEdit *m_data = nullptr;
    QHash<QString, QComboBox *> m_livres;
    QComboBox *m_uf = nullptr;
    QLineEdit *m_ata = nullptr;
    QCheckBox *m_externo = nullptr;
    QTableWidget *m_grade = nullptr;
    QPushButton *m_tiposMovimento = nullptr;
    QPushButton *m_novo = nullptr, *m_altera = nullptr, *m_exclui = nullptr, *m_salva = nullptr, *m_cancela = nullptr;
};
