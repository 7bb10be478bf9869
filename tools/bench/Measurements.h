#pragma once

#include <QCoro/QCoroTask>

class Report;

// Each measurement sets up what it needs, and adds its figures to the report. main.cpp lists them by name.

QCoro::Task<> measurePages(Report& report);
QCoro::Task<> measureStickers(Report& report);
QCoro::Task<> measurePictureKinds(Report& report);
QCoro::Task<> measureGallery(Report& report);
QCoro::Task<> measureThumbnails(Report& report);
QCoro::Task<> measureExport(Report& report);
QCoro::Task<> measureCanvas(Report& report);
QCoro::Task<> measureMemory(Report& report);
QCoro::Task<> measureStart(Report& report);
QCoro::Task<> measureScrolling(Report& report);
