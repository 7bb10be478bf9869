#pragma once

#include "State/Generation/StyleDirection.h"

#include <QMap>
#include <QSet>
#include <QUuid>

enum class JobPhase { failed, idle, discovering, choosing, rendering, finished, stopped };

/// Whether a job makes new pages or redraws those of its set.
enum class JobMode { generate, update };

/// How far one chosen screen has come.
struct PageState {
    enum class Kind { working, failed, waiting, done };

    Kind kind = Kind::waiting;
    /// What is being done, or why it failed.
    QString text;

    bool operator==(const PageState&) const = default;
};

/// One line of a job's activity log.
struct JobStep {
    QUuid id;
    QString symbol;
    QString text;

    bool operator==(const JobStep&) const = default;
};

/// All that the views show of a generation job.
struct JobState {
    JobPhase phase = JobPhase::idle;
    std::optional<QString> failure;
    JobMode mode = JobMode::generate;
    QList<JobStep> steps;
    QStringList notices;
    QMap<QString, PageState> pageStates;

    QList<FoundScreen> screens;
    std::optional<AppDesign> design;
    std::optional<AppSupport> support;

    QSet<QString> selected;
    StyleDirection direction = StyleDirection::minimal;
    QString rating;
    QString review;
};
