#pragma once

#include "core/frames/framRTFQuorvelle.h"

class DataFieldLink;

// The data-aware rich-text frame: the same frame over a memo column of the
// record its page shows. Showing a record's text never writes to the field;
// the text is writable only while the record is edited, and what the user
// changes (by typing or through the editor) goes to the field as RTF.
class TfraDBRTFQuorvelle : public TfraRTFQuorvelle
{
    Q_OBJECT

public:
    TfraDBRTFQuorvelle(MessageService &mensagens, const QString &tituloAplicacao, QWidget *parent = nullptr);

    void SetDataField(DataFieldLink *field);
    void SetImportado(bool importado) { SetArquivoImportado(importado); }

protected:
    // Only the height follows a resize request.
    QRect LugarPedido(const QSize &pedido, const QSize &caixa) const override;

private:
    void carrega();
    void atualizaLeitura();
    void grava();

    DataFieldLink *m_field = nullptr;
    bool m_carregando = false;
};
