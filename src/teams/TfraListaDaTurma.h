#pragma once

#include <QVariant>
#include <QVector>
#include <QWidget>

#include <functional>

class MessageService;
class QComboBox;
class QHBoxLayout;
class QPushButton;
class QTableWidget;

// A list of a class group or cell on its tab (timetable, prerequisite
// courses, materials): a grid, the toolbar "Novo", "Altera", "Exclui",
// "Salva", " Cancela " and the boxes of the row being written, read-only
// while the list is browsed. What the rows are and how they are written is
// the subclass's, through the list modules.
class TfraListaDaTurma : public QWidget
{
    Q_OBJECT

public:
    // The team shown; 0 for none.
    void Mostra(int equipe, bool celula);
    bool Editando() const { return m_editando != kNavegando; }

protected:
    static constexpr int kNavegando = -2, kIncluindo = -1;

    TfraListaDaTurma(MessageService &messages, const QString &prefixo, const QStringList &titulos, bool comAltera,
                     QWidget *parent);

    QComboBox *caixa(const QString &nome, bool editavel = false);
    // A button beside the boxes, enabled whenever a team is shown.
    QPushButton *botaoAoLado(const QString &nome, const QString &texto);
    void poeLinhas(const QVector<QStringList> &linhas);
    int equipe() const { return m_equipe; }
    bool celula() const { return m_celula; }
    int linhaAtual() const;
    int linhaEditada() const { return m_editando; }
    void recarrega();

    virtual void carrega() = 0;
    // Fills the boxes with the row (or the defaults for a new one, linha -1).
    virtual void mostraLinha(int linha) = 0;
    virtual bool grava() = 0;
    virtual bool exclui(int linha) = 0;

private:
    void novo();
    void altera();
    void salva();
    void cancela();
    void habilita();
    void roda(const std::function<void()> &acao);

    MessageService &m_messages;
    QTableWidget *m_grade = nullptr;
    QHBoxLayout *m_caixas = nullptr;
    QVector<QComboBox *> m_listaCaixas;
    QVector<QPushButton *> m_botoesAoLado;
    QPushButton *m_novo = nullptr, *m_altera = nullptr, *m_exclui = nullptr, *m_salva = nullptr, *m_cancela = nullptr;
    int m_equipe = 0;
    bool m_celula = false;
    int m_editando = kNavegando;
};
