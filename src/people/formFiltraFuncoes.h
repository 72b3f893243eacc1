#pragma once

#include <QDialog>
#include <QSet>

class TdmFuncoes;
class TfraTiposDeQualificacao;

// "Filtra tipo de qualificação": the kinds whose items the qualification
// chooser offers. "OK" needs one kind at least; "Cancela" warns that the
// filter is not applied.
class TfrmFiltraFuncoes : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmFiltraFuncoes(TdmFuncoes &dm, QWidget *parent = nullptr);

    void SetTipos(const QSet<int> &tipos);
    QSet<int> Tipos() const;
    void Ok();
    void reject() override;

    TfraTiposDeQualificacao *Lista() const { return m_tipos; }

private:
    TdmFuncoes &m_dm;
    TfraTiposDeQualificacao *m_tipos;
};
