#pragma once

#include "events/resources/PeriodosDeUso.h"

#include <QWidget>

#include <optional>

class JetConnection;
class LigacaoDeCampos;
class MessageService;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;
class RecordStateProtocol;
class TdmRecursosTecnicos;

// The "RecursoTecnico" page: the resource's basic data (name, asset and
// serial numbers, how and when it was acquired, cost, warranty, where it was
// bought and where it is kept, whether it is out of use or needs
// maintenance) and, for a borrowed or rented resource, the tab of its loan
// or rental periods with their own include, change, delete, save and cancel.
class PaginaRecurso : public QWidget
{
    Q_OBJECT

public:
    PaginaRecurso(TdmRecursosTecnicos &dm, JetConnection &db, MessageService &mensagens, RecordStateProtocol &estado,
                  QWidget *parent = nullptr);

    void Mostra();

    // The loan/rental tab's actions.
    void actIncluiEmpAluguel();
    void actAlteraEmpAluguel();
    void actExcluiEmpAluguel();
    void actSalvaEmpAluguel();
    void actCancelaEmpAluguel();
    void actAtualizaEmpAluguel();

private:
    QWidget *abaBasica();
    QWidget *abaEmprestimos();
    void habilita();
    void mostraPeriodos();
    void terminaPeriodo();
    int codigoRecurso() const;
    std::optional<PeriodosDeUso::Periodo> periodoAtual() const;

    TdmRecursosTecnicos &m_dm;
    JetConnection &m_db;
    MessageService &m_mensagens;
    RecordStateProtocol &m_estado;
    LigacaoDeCampos *m_campos;
    QTabWidget *m_abas = nullptr;
    QWidget *m_abaEmprestimos = nullptr;
    QButtonGroup *m_formas = nullptr;
    QWidget *m_caixaFormas = nullptr;
    QLineEdit *m_numPat = nullptr, *m_custo = nullptr, *m_garantia = nullptr;
    QDateTimeEdit *m_dataAquisicao = nullptr;
    QCheckBox *m_foraDeUso = nullptr, *m_manutencao = nullptr;
    QComboBox *m_motivo = nullptr;
    QPlainTextEdit *m_necessidades = nullptr;
    QTableWidget *m_periodos = nullptr;
    QDateTimeEdit *m_inicioPeriodo = nullptr, *m_fimPeriodo = nullptr;
    QLineEdit *m_custoPeriodo = nullptr;
    QPushButton *m_inclui = nullptr, *m_altera = nullptr, *m_exclui = nullptr, *m_salva = nullptr,
                *m_cancela = nullptr, *m_atualiza = nullptr;
    QVector<PeriodosDeUso::Periodo> m_lista;
    std::optional<PeriodosDeUso::Periodo> m_periodoAntigo;  // the period being changed
    bool m_editandoPeriodo = false;
};
