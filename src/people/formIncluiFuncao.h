#pragma once

#include <QDialog>

class QLineEdit;
class TdmFuncoes;
class TfraTipoDeQualificacao;

// "Inclusão de Qualificação": a new item of the catalogue, its name and its
// kind, created by "OK" once the name is not empty nor taken and a kind is
// chosen.
class TfrmIncluiFuncao : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmIncluiFuncao(TdmFuncoes &dm, QWidget *parent = nullptr);

    void Ok();
    // The item created; 0 before.
    int CodFuncao() const { return m_codigo; }
    int TipoFuncao() const;

    QLineEdit *edtNome() const { return m_nome; }
    TfraTipoDeQualificacao *rdgrpTipo() const { return m_tipo; }

private:
    TdmFuncoes &m_dm;
    QLineEdit *m_nome;
    TfraTipoDeQualificacao *m_tipo;
    int m_codigo = 0;
};
