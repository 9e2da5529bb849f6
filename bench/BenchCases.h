#pragma once
// The measurements of runefell-bench, and what they share: the game thread's CPU clock and a
// summary of per-frame costs.
#include <algorithm>
#include <cstdio>
#include <vector>

#include <time.h>

namespace rf::bench {

int boardFrame();
int collection();
int reveal();
int boardDrag();
int empireOverview();
int launch();
int idle();
int lateMemory();
int lateSave();

// The hidden halves of the cases that measure a new process (see BenchProcess.h).
int launchChild();
int idleChild(const char* screen);
int memoryChild(const char* dataFolder);
int writeLateGame(const char* dataFolder);

inline double threadMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

inline double wallMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// The CPU time of the whole process (every thread: the GL driver paints on threads of its own).
inline double processMs() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// Waits until the GL driver has painted everything asked of it.
void finishDrawing();

struct Summary {
  double mean = 0, median = 0, p95 = 0, worst = 0;
};

inline Summary summarise(std::vector<double> v) {
  Summary s;
  if (v.empty()) return s;
  std::sort(v.begin(), v.end());
  double sum = 0;
  for (double c : v) sum += c;
  s.mean = sum / static_cast<double>(v.size());
  s.median = v[v.size() / 2];
  s.p95 = v[v.size() * 95 / 100];
  s.worst = v.back();
  return s;
}

inline void print(const char* what, const Summary& s) {
  std::printf("  %s: mean %.3f ms, median %.3f ms, 95th %.3f ms, worst %.3f ms\n", what, s.mean, s.median, s.p95,
              s.worst);
}

}  // namespace rf::bench
