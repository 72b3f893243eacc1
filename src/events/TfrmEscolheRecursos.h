#pragma once

#include "events/dtmEscolheRecursos.h"

#include <QDialog>

class QListWidget;
class QPushButton;
class QTableWidget;
class QTreeWidget;

// "Alocação de Recursos Materiais": the open needs of an event's
// performers, the resources of the selected need's type free during the
// event, and the resources already allocated in it. "Adiciona" gives the
// chosen resource to the selected needs (one performer and one type at a
// time), "Remove" takes an allocation back, "Pendências" shows, copies or
// saves to a text file what is still needed.
class TfrmEscolheRecursos : public QDialog
{
    Q_OBJECT

public:
    TfrmEscolheRecursos(TdmEscolheRecursos &dm, MessageService &mensagens, const QString &tituloAplicacao,
                        QWidget *parent = nullptr);

    QTreeWidget *Necessidades() const { return m_necessidades; }
    QListWidget *Disponiveis() const { return m_disponiveis; }
    QTableWidget *Utilizados() const { return m_utilizados; }
    QPushButton *BotaoAdiciona() const { return m_adiciona; }
    QPushButton *BotaoRemove() const { return m_remove; }

    void Adiciona();
    void Remove();
    void MostraPendencias();
    void CopiaPendencias();
    void SalvaPendencias();
    void Ordena(TdmEscolheRecursos::Ordem ordem);

private:
    void mostraNecessidades();
    void mostraUtilizados();
    void selecaoMudou();
    void filtraDisponiveis();
    void habilita();
    QVector<int> selecionadas() const;

    TdmEscolheRecursos &m_dm;
    MessageService &m_mensagens;
    QTreeWidget *m_necessidades = nullptr;
    QListWidget *m_disponiveis = nullptr;
    QTableWidget *m_utilizados = nullptr;
    QPushButton *m_adiciona = nullptr;
    QPushButton *m_remove = nullptr;
    int m_ultimaSelecionada = -1;
    QVector<int> m_selecao;
    bool m_carregado = false;
};
