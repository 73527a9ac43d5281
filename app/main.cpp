#include <QApplication>
#include <QLabel>

#include "ui/common/Texts.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel placeholder(perumoa::AppTitle());
    placeholder.show();
    return app.exec();
}
