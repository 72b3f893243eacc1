#pragma once

#include "people/EscolheLogradouro.h"

#include <QDialog>

class QCheckBox;
class QTableWidget;
class JetConnection;
class TdmParticipantes;

// The address chooser: the addresses registered with the typed postal code,
// home or work, and "Importa" of the chosen one into the person being edited.
class TfrmEscolheLogradouro : public QDialog
{
    Q_OBJECT

public:
    TfrmEscolheLogradouro(JetConnection &db, TdmParticipantes &dm, QWidget *parent = nullptr);

    void SetTituloAplicacao(const QString &titulo);
    void SetEhEmpresa(bool empresa);
    void SetCodPartic(int codigo) { m_codigo = codigo; }
    void SetCEPEscolhido(const QString &cep) { m_cep = cep; }

    // Builds the list again by the check boxes.
    void Atualiza();
    // Copies the current row and closes; nothing without a row.
    void Importa();
    int Linhas() const { return m_lista.RecordCount(); }
    QTableWidget *Grade() const { return m_grade; }

private:
    EscolheLogradouro::Opcoes opcoes() const;

    JetConnection &m_db;
    TdmParticipantes &m_dm;
    bool m_empresa = false;
    int m_codigo = 0;
    QString m_cep;
    JetRecordset m_lista;
    QTableWidget *m_grade = nullptr;
    QCheckBox *m_visualiza = nullptr;
    QCheckBox *m_distintos = nullptr;
    QCheckBox *m_familiares = nullptr;
    QCheckBox *m_numero = nullptr;
    QCheckBox *m_nomeEmpresa = nullptr;
};
