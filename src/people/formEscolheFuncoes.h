#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QListWidget;
class QPushButton;
class TdmFuncoes;
class TfraTiposDeQualificacao;

// "Escolha de Itens de Qualificação": gives a person several items at once,
// from all items or only those of the kinds checked.
class TfrmEscolheFuncoes : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmEscolheFuncoes(TdmFuncoes &dm, QWidget *parent = nullptr);

    // Prepares a showing for the person of a qualification group of the
    // people tree: only that group's kind checked and "Mostrar apenas" on.
    // Any other caption (or none) leaves every kind unchecked.
    void Prepara(int codParticipante, const QString &grupo);
    // The list again, from the checks.
    void Reconstroi();
    // Gives the person the selected items; the refresh runs when something was written.
    void Confirma();
    void SetAposGravar(std::function<void()> apos) { m_aposGravar = std::move(apos); }
    void SetAbreAjuda(std::function<void()> abre) { m_abreAjuda = std::move(abre); }

    QListWidget *lstItens() const { return m_itens; }
    QListWidget *chklstTipos() const;
    QCheckBox *chkMostrarApenas() const { return m_mostrarApenas; }
    QPushButton *btnOK() const { return m_ok; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    TdmFuncoes &m_dm;
    int m_codParticipante = 0;
    QListWidget *m_itens;
    TfraTiposDeQualificacao *m_tipos;
    QCheckBox *m_mostrarApenas;
    QPushButton *m_ok;
    std::function<void()> m_aposGravar;
    std::function<void()> m_abreAjuda;
};
