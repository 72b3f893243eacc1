#pragma once

#include <QObject>
#include <QString>

class TdmSeguranca;

// The connection data module: before the main window is built it makes sure
// that the database file named by the local settings exists, starting the
// local settings editor (Locsetter) and waiting for it as often as the user
// wants. Declining ends the program through the terminate request.
class TdmConn : public QObject
{
    Q_OBJECT

public:
    explicit TdmConn(TdmSeguranca &seguranca, QObject *parent = nullptr);

    void DataModuleCreate();
    // The check of the database file, with the editor as often as the user
    // wants; false when the program is to end.
    bool VerificaBanco();
    // Starts Locsetter and waits for it; false (the program ends) when it
    // could not run or left no settings file behind.
    bool ConfiguraSistema();
    void CarregaInfoBasicasIni();

    QString PastaDoExecutavel() const { return m_pastaDoExecutavel; }
    QString CaminhoBD() const { return m_caminhoBD; }
    bool JaConfigurou() const { return m_jaConfigurou; }
    // The application's terminate request (not the abort flag).
    bool TerminateRequested() const { return m_terminate; }

    static QString LocsetterFileName() { return QStringLiteral("Locsetter"); }

private:
    bool caminhoValido() const;
    QString iniLocal() const;
    void terminate() { m_terminate = true; }
    void reabreConexao();

    TdmSeguranca &m_seguranca;
    QString m_pastaDoExecutavel;
    QString m_caminhoBD;
    bool m_jaConfigurou = false;
    bool m_terminate = false;
};
